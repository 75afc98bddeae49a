#pragma once

#include "engine/async/Task.h"
#include "tutorials/overlay/ITutorialViewRootController.h"

namespace Vasker::Episode
{
class ICameraLockingReason;
class ICameraMoveAndZoomLocker;
}

namespace Vasker::Windows
{
class ITouchLocker;
}

// What the lessons are made of. Each step lasts as long as its result is kept, so it is undone however a lesson ends.
namespace Vasker::Tutorials
{
constexpr float HandAngle = 45;

/// Between a bubble and the sides of the screen, in canvas units.
constexpr float BubbleMargin = 12;

/// Calls `draw` at once, and again whenever the window gets another size. It never completes.
Task<> KeepDrawing(std::function<void()> draw);

/// Keeps drawing on the overlay, and takes the whole overlay down at its end.
Subscription ShowOn(ITutorialViewRootController& overlay, std::function<void()> draw);

/// Above the darkening, where it stays bright and takes taps.
Subscription Lift(Node& element);

/// Switches off a scroll view, a collider or the like.
Subscription Disable(Ref<Component> component);

Subscription LockTouch(ITouchLocker& touchLocker);
Subscription LockCamera(ICameraMoveAndZoomLocker& locker, const ICameraLockingReason& reason);

/// Leaves a moment for reading, and then waits for a tap anywhere.
Task<> WaitUntilRead(CancellationToken token);
}
