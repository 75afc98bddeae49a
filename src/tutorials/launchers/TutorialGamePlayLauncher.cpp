/*
 * Turns an episode's start and each found item into lessons on a queue, and plays them one at a
 * time. Both occasions go through EnqueueTutorials, which tests the episode lessons against the
 * current model and starts ProcessQueue unless it is already running. These steps share the model,
 * the token, the queue and the busy flag, so the start must store the model and the token before
 * it enqueues. The start's task ends once the queue is empty and idle.
 */
#include "tutorials/launchers/TutorialGamePlayLauncher.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"

#include <algorithm>

namespace Vasker::Tutorials
{
namespace
{
int FoundItemsIn(const IEpisodeModel& episodeModel)
{
    int found = 0;
    // Adds up counts, not entries: two entries with 2 and 3 found give 5.
    for (const auto& [id, progress] : episodeModel.Progresses().Entries())
        found += progress.Current;
    return found;
}

}

TutorialGamePlayLauncher::TutorialGamePlayLauncher(IMessageBrokerService& broker, const AllTutorialsInGame& tutorials,
                                                   ITutorialService& service, const IOneTimeEventsProvider& events,
                                                   const ISeasonDataProvider& seasons)
    : MessageReceiver{broker}, _tutorials{tutorials}, _service{service}, _events{events}, _seasons{seasons}
{
}

Task<> TutorialGamePlayLauncher::InitializeOnEpisodeStart(SharedEpisodeModel episodeModel, CancellationToken token)
{
    _currentEpisodeModel = std::move(episodeModel);
    _cancellationToken = token;
    EnqueueTutorials(Occasion::EpisodeStart);
    co_await WaitUntil([this] { return !_isProcessingQueue && _queue.empty(); }, token);
}

void TutorialGamePlayLauncher::OnReceive(const MessageItemFound& message)
{
    // Until an episode's start has come as far as the lessons, the model here is the last episode's, or none.
    if (message.EpisodeModel() == _currentEpisodeModel && !_cancellationToken.IsCancellationRequested())
        EnqueueTutorials(Occasion::Find);
}

bool TutorialGamePlayLauncher::MustBeShown(const TutorialEpisodeData& tutorial) const
{
    const IEpisodeSettings& episode = *_currentEpisodeModel->EpisodeSettings();
    const TutorialTriggerEpisode& trigger = tutorial.TutorialTriggerEpisode();
    // The order of the tests matters: the season is looked up only for a Classic episode with the
    // right number. Its index counts from 0 and the trigger's season from 1, so index 0 matches
    // Season 1.
    return episode.GameModeType() == GameModeType::Classic && episode.EpisodeNumber() == trigger.Episode &&
           _seasons.GetSeasonData(episode.SeasonID(), episode.GameModeType())->Index() + 1 == trigger.Season &&
           FoundItemsIn(*_currentEpisodeModel) == trigger.FoundItems &&
           !_events.IsCompleted(OneTimeEventID(tutorial.TutorialType()));
}

void TutorialGamePlayLauncher::EnqueueTutorials(Occasion occasion)
{
    for (const auto& tutorial : _tutorials.AllTutorialsForEpisode())
    {
        if (MustBeShown(*tutorial))
            _queue.push(tutorial);
    }
    // A running ProcessQueue picks up whatever was just pushed, so a second loop is not started
    // beside it.
    if (!_queue.empty() && !_isProcessingQueue)
        ProcessQueue(occasion).AddTo(Disposable);
}

Task<> TutorialGamePlayLauncher::ProcessQueue(Occasion occasion)
{
    _isProcessingQueue = true;
    // Resets the flag on every way out, exceptions included, or no later lesson would be played.
    const ScopeExit becomeIdle{[this] { _isProcessingQueue = false; }};

    // One press may find several items, up to all of them. This wait ends later in the same frame.
    if (occasion == Occasion::Find)
        co_await WaitUntil([] { return true; });

    while (!_queue.empty() && !_cancellationToken.IsCancellationRequested())
    {
        // Copied and popped before it plays, so a lesson that fails is not tried again from the
        // queue.
        const SharedTutorialData tutorial = _queue.front();
        _queue.pop();
        try
        {
            co_await SuppressCancellation(ExecuteInTurn(tutorial));
        }
        catch (...)
        {
            // One lesson's failure is logged here, and the loop goes on to the next.
            Log::Exception(std::current_exception());
        }
    }
}

Task<> TutorialGamePlayLauncher::ExecuteInTurn(SharedTutorialData tutorial)
{
    // No frame is let pass otherwise, or a tap could slip in before the darkening.
    while (_service.IsExecuting().Value())
        co_await NextFrame(_cancellationToken);
    // It would come down over the level-complete window.
    if (!IsSolved(*_currentEpisodeModel))
        co_await _service.Execute(tutorial, _currentEpisodeModel, _cancellationToken);
}
}
