#pragma once

#include "core/messages/MessageReceiver.h"
#include "core/utils/SimpleTimer.h"
#include "data/events/OneTimeEventsProvider.h"
#include "engine/base/Random.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/start/SceneCancellationTokenProvider.h"
#include "tutorials/ports/IGamePauseProvider.h"

namespace Vasker::Tutorials
{
/// Once the hint has been taught, has one of the player's boosters shine after each long while without a find.
/// An optional service of the game scene, which no installer binds.
class BoostersAttraction final : public MessageReceiver<MessageEpisodeStarted, MessageItemFound, MessageEpisodeSolved>
{
public:
    /// In seconds of play.
    static constexpr int TimerValue = 45;

    BoostersAttraction(IMessageBrokerService& broker, const IBoosterViewModelsProvider& buttons,
                       const IOneTimeEventsProvider& events, const IGamePauseProvider& pause,
                       const ISceneCancellationTokenProvider& scene, Random& random);

    void Dispose() override;

private:
    void OnReceive(const MessageEpisodeStarted&) override;
    void OnReceive(const MessageItemFound&) override { _timer.Restart(); }
    void OnReceive(const MessageEpisodeSolved&) override { _timer.Dispose(); }

    Task<> Run(CancellationToken token);
    void AttractRandomBooster();

    const IBoosterViewModelsProvider& _buttons;
    const IOneTimeEventsProvider& _events;
    const IGamePauseProvider& _pause;
    const ISceneCancellationTokenProvider& _scene;
    Random& _random;

    SimpleTimer _timer;
    Subscription _rounds;
};
}
