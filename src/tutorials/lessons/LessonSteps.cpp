/*
 * Builds the steps that lessons are put together from. A step that changes something does so at
 * once and returns a Subscription whose end reverses it, so a lesson only has to keep the result
 * in a local. The subscriptions hold lockers and the overlay by reference, which must therefore
 * outlive them.
 */
#include "tutorials/lessons/LessonSteps.h"

#include "engine/Engine.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "tutorials/overlay/TapsAwaiter.h"
#include "tutorials/overlay/UIHighlightable.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Tutorials
{
namespace
{
constexpr int LiftedOrder = 1;
constexpr Seconds ReadingTime = 1s;

Task<> DrawThenHide(ITutorialViewRootController& overlay, std::function<void()> draw)
{
    const ScopeExit hide{[&overlay] { overlay.HideAll(); }};
    co_await KeepDrawing(std::move(draw));
}
}

Task<> KeepDrawing(std::function<void()> draw)
{
    const IDisplay& display = CurrentEngine().Device().Display();
    while (true)
    {
        draw();
        // `size` is captured anew after each drawing, so a jump from 1920x1080 to 1280x720 gives
        // one redraw and then a wait for the next change.
        co_await WaitUntil([&display, size = display.Size()] { return display.Size() != size; });
        // By then the camera and the layout have followed.
        co_await WaitForEndOfFrame();
    }
}

Subscription ShowOn(ITutorialViewRootController& overlay, std::function<void()> draw)
{
    // Runs the first drawing before it returns. If that throws, `hide` has already cleared the
    // overlay, and Result passes the error on to the lesson.
    Task<> drawing = DrawThenHide(overlay, std::move(draw));

    // It ends only by failing, and then the lesson must not go on unseen.
    if (drawing.IsDone())
        std::move(drawing).Result();
    return std::move(drawing).Detach();
}

Subscription Lift(Node& element)
{
    const auto lifted = std::make_shared<UIHighlightable>(element);
    lifted->Highlight({std::string{SortingLayers::Tutorial}, LiftedOrder});
    return Subscription::OnDispose([lifted] { lifted->Unhighlight(); });
}

Subscription Disable(Ref<Component> component)
{
    component->SetEnabled(false);
    // The component may be gone by then, together with its screen. Otherwise it ends up enabled,
    // whatever it was before.
    return Subscription::OnDispose([component] {
        if (component)
            component->SetEnabled(true);
    });
}

Subscription LockTouch(ITouchLocker& touchLocker)
{
    touchLocker.Lock();
    return Subscription::OnDispose([&touchLocker] { touchLocker.Unlock(); });
}

Subscription LockCamera(ICameraMoveAndZoomLocker& locker, const ICameraLockingReason& reason)
{
    locker.AddLockReason(reason);
    return Subscription::OnDispose([&locker, &reason] { locker.RemoveReason(reason); });
}

Task<> WaitUntilRead(CancellationToken token)
{
    // A release within this second is not counted; a press begun in it and released later is.
    co_await Delay(ReadingTime, token);
    co_await TapsAwaiter::WaitForTapsAsync(1, token);
}
}
