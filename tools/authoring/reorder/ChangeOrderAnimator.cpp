/*
 * Checks the arguments of a reordering and finds the container's layout group, then leaves the
 * animation to Core::AnimateViewPositions. The shorter overload passes one list in both roles.
 */
#include "authoring/reorder/ChangeOrderAnimator.h"

#include "core/errors/Errors.h"
#include "core/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Vasker::Authoring::ChangeOrderAnimator
{
namespace
{
// An empty list passes.
void RequireAll(const Views& views, std::string_view parameter)
{
    if (std::ranges::any_of(views, [](const Ref<RectTransform>& view) { return !view; }))
        throw ArgumentError{parameter};
}
}

// The parameters are taken by value because a coroutine may outlive its caller's variables.
Task<> AnimateViewPositions(Views views, Views sortedViews, Ref<RectTransform> container, Seconds duration)
{
    RequireAll(views, "views");
    RequireAll(sortedViews, "sortedViews");
    if (!container)
        throw ArgumentError{"container"};
    const Ref<HorizontalLayoutGroup> group = container->HostObject().GetComponent<HorizontalLayoutGroup>();
    if (!group)
        throw std::logic_error{"The container has no HorizontalLayoutGroup."};

    co_await Core::AnimateViewPositions(group, std::move(views), std::move(sortedViews), duration);
}

Task<> AnimateViewPositions(Views sortedViews, Ref<RectTransform> container, Seconds duration)
{
    // The list is copied for both parameters: arguments have no fixed order of evaluation, so
    // moving it into one could leave the other empty.
    return AnimateViewPositions(sortedViews, sortedViews, std::move(container), duration);
}
}
