#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <vector>

namespace Vasker::Engine
{
class LayoutGroup;
class RectTransform;
}

namespace Vasker::Core
{
inline namespace HorizontalOrVerticalLayoutGroupExtensions
{
/// Puts the group's children into that order and lets them glide to their new places, while the group keeps its size.
/// The group is back at work however the task ends. A LayoutElement that it had before keeps that size for good.
Task<> AnimateViewPositions(Ref<LayoutGroup> layoutGroup, std::vector<Ref<RectTransform>> sortedViews,
                            Seconds duration);

/// The same where only those among `glidingViews` glide, and the others are in their new places at once.
Task<> AnimateViewPositions(Ref<LayoutGroup> layoutGroup, std::vector<Ref<RectTransform>> glidingViews,
                            std::vector<Ref<RectTransform>> sortedViews, Seconds duration);
}
}
