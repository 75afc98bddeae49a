/*
 * Lifts the bottom panel above the darkening, puts the text over it and waits until it has been
 * read.
 */
#include "tutorials/lessons/EpisodeTutorialGoals.h"

#include "tutorials/lessons/LessonSteps.h"

namespace Vasker::Tutorials
{
Task<> EpisodeTutorialGoals::Execute(CancellationToken token)
{
    const Subscription lifted = Lift(_hud->BottomPanel->HostObject());
    const Subscription picture = ShowOn(_overlay, [this] {
        _overlay.ShowDarken(false);
        _overlay.ShowDescriptionAboveRect(TutorialData->DefaultText(), *_hud->BottomPanel, 0, BubbleMargin);
    });
    // Swallows a cancellation, so the lesson ends normally either way.
    co_await SuppressCancellation(WaitUntilRead(token));
}
}
