/*
 * Each episode starts a loop that waits until the hint lesson is passed, then runs a pausable
 * timer again and again. Whenever the timer runs out, a random booster that the player owns
 * shines; a found item restarts the count.
 */
#include "tutorials/soft/BoostersAttraction.h"

#include "core/extensions/RandomUtilsExtensions.h"
#include "engine/async/Waits.h"
#include "tutorials/service/TutorialMessages.h"

namespace Vasker::Tutorials
{
BoostersAttraction::BoostersAttraction(IMessageBrokerService& broker, const IBoosterViewModelsProvider& buttons,
                                       const IOneTimeEventsProvider& events, const IGamePauseProvider& pause,
                                       const ISceneCancellationTokenProvider& scene, Random& random)
    : MessageReceiver{broker}, _buttons{buttons}, _events{events}, _pause{pause}, _scene{scene}, _random{random}
{
}

// Messages stop first, so that none can start new rounds. The rounds end before the timer, which
// their loop would otherwise start again.
void BoostersAttraction::Dispose()
{
    MessageReceiver::Dispose();
    _rounds.Dispose();
    _timer.Dispose();
}

void BoostersAttraction::OnReceive(const MessageEpisodeStarted&)
{
    // The last episode's rounds would share the timer with these.
    _rounds.Dispose();
    _rounds = Run(_scene.Token()).Detach();
}

Task<> BoostersAttraction::Run(CancellationToken token)
{
    // The hint may be taught during this very episode, so the record is polled and not read once.
    co_await WaitUntil([this, id = OneTimeEventID(TutorialType::Hint)] { return _events.IsCompleted(id); }, token);
    while (!token.IsCancellationRequested())
    {
        // The result is true for a cancelled wait, so a booster shines only after a full count.
        if (!co_await SuppressCancellation(
                _timer.StartTimerAsyncWithPauseHandling(TimerValue, _pause.IsPaused(), token)))
            AttractRandomBooster();
    }
}

void BoostersAttraction::AttractRandomBooster()
{
    std::vector<BoosterViewModel*> owned;
    for (const auto& [type, viewModel] : _buttons.AllViewModels())
    {
        if (viewModel->Amount().Value() > 0)
            owned.push_back(viewModel.get());
    }
    // With no booster owned there is no element to pick, and the round passes without effect.
    if (const std::optional<BoosterViewModel*> booster = GetRandomElement(owned, _random))
        (*booster)->Attract();
}
}
