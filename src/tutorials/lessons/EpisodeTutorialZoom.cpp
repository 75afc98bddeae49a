/*
 * Teaches the zoom by waiting for the player to do it. Execute locks the camera, stops the zoom
 * from depending on touches of the map, and hands over to Teach. Teach shows the gesture, waits
 * for a zoom, records the lesson and lets the gesture run out. The lock and the zoom's setting are
 * undone when Execute ends, so they cover that last delay too.
 */
#include "tutorials/lessons/EpisodeTutorialZoom.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/Canvas.h"
#include "tutorials/lessons/LessonSteps.h"
#include "tutorials/service/TutorialMessages.h"

namespace Vasker::Tutorials
{
namespace
{
/// From the middle of the screen.
constexpr Vector2 BubblePosition{0, 100};

/// For the gesture to end before it could move the map.
constexpr Seconds GestureTime = 0.5s;
}

EpisodeTutorialZoom::EpisodeTutorialZoom(SharedTutorialData data, SharedEpisodeModel episodeModel,
                                         ITutorialViewRootController& overlay, ICameraMoveAndZoomLocker& cameraLocker,
                                         IOneTimeEventsProvider& events, ICameraZoom& zoom)
    : EpisodeTutorialBase{std::move(data), std::move(episodeModel)}, _overlay{overlay}, _cameraLocker{cameraLocker},
      _events{events}, _zoom{zoom}
{
}

Task<> EpisodeTutorialZoom::Execute(CancellationToken token)
{
    // Comes first, so a lesson already recorded touches neither the camera nor the overlay.
    if (_events.IsCompleted(OneTimeEventID(TutorialType::Zoom)))
        co_return;

    const Subscription cameraLock = LockCamera(_cameraLocker, *this);

    // The fingers land on the darkening, not on the map.
    _zoom.SetDependOnMapTouchProvider(false);
    const ScopeExit restoreZoom{[this] { _zoom.SetDependOnMapTouchProvider(true); }};
    co_await SuppressCancellation(Teach(token));
}

Task<> EpisodeTutorialZoom::Teach(CancellationToken token)
{
    Subscription picture = ShowOn(_overlay, [this] {
        _overlay.ShowDarken(false);
        _overlay.ShowHandAt(_overlay.RootCanvas().Transform().Position(), HandAngle, HandAnimation::Spread);
        _overlay.ShowDescriptionWithBottomCenterPivot(TutorialData->DefaultText(), BubblePosition, true);
    });
    // Only the presence of a value counts, not what it says.
    co_await WaitUntil([this] { return _zoom.IsZoom().has_value(); }, token);
    // Recorded before the delay, so a cancellation during the last half second does not lose the
    // lesson.
    _events.Complete(TutorialGameplayPassedMessage{TutorialType::Zoom, EpisodeModel});
    // Disposed by hand to clear the picture at once, while the camera stays locked through the
    // delay.
    picture.Dispose();
    co_await Delay(GestureTime, token);
}
}
