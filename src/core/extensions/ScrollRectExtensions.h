#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace Vasker::Engine
{
class RectTransform;
class ScrollRect;
}

namespace Vasker::Core
{
inline namespace ScrollRectExtensions
{
// Both scroll only as far as it takes to show the whole target with `padding` around it, in place of any such scroll
// that is under way. Nothing happens when the content fits, or when it, the scroll view or the target is missing.

/// The scroll view owns the movement.
void ScrollToEnsureFullyVisibleAnimatedHorizontal(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target,
                                                  Seconds duration, float padding = 0);

/// The task owns the movement. It also completes when that is replaced, or the scroll view goes.
Task<> ScrollToEnsureFullyVisibleAnimatedVertical(Ref<ScrollRect> scrollRect, Ref<RectTransform> target,
                                                  Seconds duration, float padding = 0);
}
}
