/*
 * Reorders the children of a layout group and animates them to their new places. The final layout
 * is computed at once; then the group is switched off and the views are tweened from their old
 * positions to the computed ones. Objects local to the coroutine hold the frozen size, the
 * disabled group and the running glides, so their destructors restore things however the task
 * ends.
 */
#include "core/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"

#include "core/errors/Errors.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace Vasker::Core::inline HorizontalOrVerticalLayoutGroupExtensions
{
namespace
{
/// Keeps the node at its present size until the subscription ends.
Subscription FreezeSize(Node& node)
{
    const Vector2 size = node.Rectangle()->Size();
    const bool hadElement = static_cast<bool>(node.GetComponent<LayoutElement>());
    const Ref<LayoutElement> element = node.GetOrAddComponent<LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);

    const Ref<ContentSizeFitter> fitter = node.GetComponent<ContentSizeFitter>();
    if (fitter)
        fitter->SetEnabled(false);

    // The references are captured by value because the subscription outlives this call, and tested
    // again because a component may be gone by then.
    return Subscription::OnDispose([=] {
        if (fitter)
            fitter->SetEnabled(true);
        if (element && !hadElement)
            element->DestroyImmediate();
    });
}

/// Lays the views out in that order, and gives the places that they had before.
std::vector<Vector2> Reorder(LayoutGroup& group, std::span<const Ref<RectTransform>> views)
{
    std::vector<Vector2> oldPositions;
    for (int index = 0; const Ref<RectTransform>& view : views)
    {
        // Has to be read before the rebuild below moves the view. The entry at an index belongs to
        // the view at that same index.
        oldPositions.push_back(view->AnchoredPosition());
        view->Transform().SetSiblingIndex(index++);
    }
    CurrentEngine().Layout().Rebuild(group.HostObject());
    return oldPositions;
}
}

Task<> AnimateViewPositions(Ref<LayoutGroup> layoutGroup, std::vector<Ref<RectTransform>> sortedViews, Seconds duration)
{
    return AnimateViewPositions(std::move(layoutGroup), sortedViews, sortedViews, duration);
}

Task<> AnimateViewPositions(Ref<LayoutGroup> layoutGroup, std::vector<Ref<RectTransform>> glidingViews,
                            std::vector<Ref<RectTransform>> sortedViews, Seconds duration)
{
    if (!layoutGroup)
        throw ArgumentError{"layoutGroup"};

    const Subscription frozenSize = FreezeSize(layoutGroup->HostObject());
    const std::vector<Vector2> oldPositions = Reorder(*layoutGroup, sortedViews);

    // Switched off only after the rebuild, so that the layout has set the new places but no longer
    // competes with the tweens for them.
    layoutGroup->SetEnabled(false);
    const ScopeExit resumeLayout{[&layoutGroup] {
        if (!layoutGroup)
            return;
        layoutGroup->SetEnabled(true);
        // An overlapping animation may have enabled it already, with the views still on their way.
        MarkLayoutDirty(*layoutGroup);
    }};

    // Declared last and so destroyed first: the glides end before the group is enabled again, and
    // the size is released after that.
    CompositeDisposable glides;
    for (std::size_t index = 0; index < sortedViews.size(); ++index)
    {
        RectTransform& view = *sortedViews[index];
        // The view already stands in its new place, so its current position is the target and the
        // old one the start.
        if (std::ranges::count(glidingViews, sortedViews[index]) > 0)
            TweenAnchoredPosition(view, view.AnchoredPosition(), duration).From(oldPositions[index]).AddTo(glides);
    }
    // The wait does not depend on the tweens, so it takes the full duration even when no view
    // glides.
    co_await Interval(duration);
}
}
