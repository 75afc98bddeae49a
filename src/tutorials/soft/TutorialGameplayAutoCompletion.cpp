/*
 * Watches for the deed from an episode's start, unless the lesson is already passed, and stops
 * once it is recorded.
 */
#include "tutorials/soft/TutorialGameplayAutoCompletion.h"

namespace Vasker::Tutorials
{
void TutorialGameplayAutoCompletion::Dispose()
{
    UnSubscribe();
    MessageReceiver::Dispose();
}

void TutorialGameplayAutoCompletion::Complete()
{
    // The lesson itself may have recorded it since the episode began. The watching ends either
    // way.
    if (!IsPassed())
        _events.Complete(TutorialGameplayPassedMessage{_type, _episodeModel});
    UnSubscribe();
}

void TutorialGameplayAutoCompletion::OnReceive(const MessageEpisodeStarted& message)
{
    if (IsPassed())
        return;
    _episodeModel = message.EpisodeModel();
    Subscribe();
}

void TutorialGameplayAutoCompletionZoom::Subscribe()
{
    _zooming = _zoom.UserZoomed().Subscribe([this] { Complete(); });
}
}
