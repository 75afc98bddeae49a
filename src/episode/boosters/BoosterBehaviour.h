#pragma once

#include "core/messages/MessageReceiver.h"
#include "engine/async/Task.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/start/SceneCancellationTokenProvider.h"

namespace Vasker::Episode
{
/// What a booster does on the field. Whether the player can pay for it is its button's business.
class IBoosterBehaviour
{
public:
    virtual ~IBoosterBehaviour() = default;

    virtual bool CanExecute() const = 0;

    /// The work is done within the call. The task is only what is left to show, and has to be kept for that.
    virtual Task<> Execute() = 0;
};

class BaseBoosterBehaviour : public IBoosterBehaviour, public MessageReceiver<MessageEpisodeStarted>
{
public:
    bool CanExecute() const override { return true; }

protected:
    BaseBoosterBehaviour(IMessageBrokerService& broker, const ISceneCancellationTokenProvider& sceneToken)
        : MessageReceiver{broker}, _sceneCancellationTokenProvider{sceneToken}
    {
    }

    /// Null before the scene's first episode.
    const SharedEpisodeModel& EpisodeModel() const { return _episodeModel; }
    CancellationToken Token() const { return _sceneCancellationTokenProvider.Token(); }

private:
    void OnReceive(const MessageEpisodeStarted& message) final { _episodeModel = message.EpisodeModel(); }

    const ISceneCancellationTokenProvider& _sceneCancellationTokenProvider;
    SharedEpisodeModel _episodeModel;
};
}
