/*
 * Both Execute overloads create the lesson and its two messages, then leave the run to
 * ExecuteInternal. That one checks the record, waits at the gate, publishes the start, runs the
 * lesson and records it as passed.
 */
#include "tutorials/service/TutorialService.h"

#include "engine/base/ScopeExit.h"

namespace Vasker::Tutorials
{
template <class Started, class Passed>
Task<> TutorialService::ExecuteInternal(std::unique_ptr<ITutorial> tutorial, Started started, Passed passed,
                                        CancellationToken token)
{
    // Asked before the gate as well, so a passed lesson returns without waiting for another to
    // end.
    if (_events.IsCompleted(passed))
        co_return;
    const Subscription turn = co_await _gate.Enter(token);

    // The run that it waited for may have been of the same lesson.
    if (_events.IsCompleted(passed))
        co_return;

    // Declared after the turn and so destroyed before it: the flag is false by the time the next
    // lesson may enter. It also runs if the task is destroyed while it waits.
    const ScopeExit becomeIdle{[this] { _isExecuting.Set(false); }};
    _isExecuting.Set(true);
    Log::Info("[Tutorial] Start {}", NameOf(tutorial->TutorialType()));
    _broker.Publish(started);

    co_await SuppressCancellation(tutorial->Execute(token));
    // The cancellation was swallowed above, so the token has to be asked, or a broken-off lesson
    // would count as passed.
    if (token.IsCancellationRequested())
        co_return;
    _events.Complete(passed);
    Log::Info("[Tutorial] Complete {}", NameOf(tutorial->TutorialType()));
}

Task<> TutorialService::Execute(SharedTutorialData tutorialData, SharedEpisodeModel episodeModel,
                                CancellationToken token)
{
    const TutorialType type = tutorialData->TutorialType();
    // The lesson is created before the record is checked, so one of the wrong kind throws even if
    // it has been passed.
    co_await ExecuteInternal(_factory.CreateTutorial(tutorialData, episodeModel),
                             TutorialGameplayStartedMessage{type, episodeModel},
                             TutorialGameplayPassedMessage{type, episodeModel}, token);
}

Task<> TutorialService::Execute(SharedTutorialData tutorialData, CancellationToken token)
{
    const TutorialType type = tutorialData->TutorialType();
    co_await ExecuteInternal(_factory.CreateTutorial(tutorialData), TutorialStartedMessage{type},
                             TutorialPassedMessage{type}, token);
}
}
