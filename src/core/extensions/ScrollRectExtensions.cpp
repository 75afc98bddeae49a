/*
 * Scrolls a view just far enough to bring a target into sight. PrepareScroll brings the layout up
 * to date, lets PositionShowing work out where to stop, and builds a tween to that position. The
 * two public functions differ in their axis and in who keeps the tween: the scroll view's lifetime
 * or the waiting coroutine.
 */
#include "core/extensions/ScrollRectExtensions.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Vasker::Core::inline ScrollRectExtensions
{
namespace
{
/// The nearest normalised position that shows the target; absent when the content fits.
std::optional<float> PositionShowing(const ScrollRect& scrollRect, const RectTransform& target, Axis axis,
                                     float padding)
{
    const RectTransform& content = *scrollRect.Content();
    const float viewLength = Along(axis, scrollRect.Viewport()->Size());
    // The distance that the view can travel: position 0 puts its start at 0, and position 1 puts
    // it at this value.
    const float overflow = Along(axis, content.Size()) - viewLength;
    if (overflow <= 0)
        return std::nullopt;

    // All measured from the content's left or bottom edge.
    const Vector2 origin =
        content.Transform().InverseTransformPoint(Vector2{target.Transform().Position()}) - content.LocalRect().Min;
    const float targetStart = Along(axis, origin + target.LocalRect().Min) - padding;
    const float targetEnd = Along(axis, origin + target.LocalRect().Max) + padding;
    const float viewStart = overflow * scrollRect.NormalizedPosition(axis);

    // With a view of 100 on a content of 300, the overflow is 200 and position 0.5 shows 100 to
    // 200. A target from 220 to 260 without padding needs the start at 160, which gives 0.8. A
    // target in full view keeps the present start. The clamp matters where the padding reaches
    // past the content's edge.
    const float wantedStart = targetStart < viewStart ? targetStart : std::max(viewStart, targetEnd - viewLength);
    return std::clamp(wantedStart / overflow, 0.0f, 1.0f);
}

/// Stops the scroll that is under way and describes the new one; absent when there is nothing to do.
std::optional<Tween> PrepareScroll(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, Axis axis,
                                   Seconds duration, float padding)
{
    if (!scrollRect || !scrollRect->Content() || !scrollRect->Viewport() || !target)
        return std::nullopt;

    // The sizes and positions read next would be out of date if a layout change were still
    // pending.
    CurrentEngine().Layout().Rebuild(scrollRect->Content()->HostObject());
    const std::optional<float> position = PositionShowing(*scrollRect, *target, axis, padding);
    if (!position)
        return std::nullopt;

    // Otherwise two tweens would write the same position. When the content fits, this is not
    // reached.
    KillTweensOf(*scrollRect);
    // Both lambdas hold their own copy of the reference, as they run after this function has
    // returned.
    const auto get = [scrollRect, axis] { return scrollRect->NormalizedPosition(axis); };
    const auto set = [scrollRect, axis](float value) { scrollRect->SetNormalizedPosition(axis, value); };
    return ValueTween<float>{get, set, *position, duration, scrollRect.Get()}.WithEase(Ease::OutQuad);
}
}

void ScrollToEnsureFullyVisibleAnimatedHorizontal(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target,
                                                  Seconds duration, float padding)
{
    // A tween is only given for a scroll view that exists, so the reference needs no second test.
    if (std::optional<Tween> scroll = PrepareScroll(scrollRect, target, Axis::Horizontal, duration, padding))
        std::move(*scroll).AddTo(scrollRect->Lifetime());
}

Task<> ScrollToEnsureFullyVisibleAnimatedVertical(Ref<ScrollRect> scrollRect, Ref<RectTransform> target,
                                                  Seconds duration, float padding)
{
    if (std::optional<Tween> scroll = PrepareScroll(scrollRect, target, Axis::Vertical, duration, padding))
        co_await std::move(*scroll);
}
}
