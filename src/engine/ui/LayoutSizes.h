#pragma once

#include "engine/ui/ILayoutElement.h"

namespace Vasker::Engine
{
class Node;

/// What all the layout elements of a node ask for together, along one axis.
struct LayoutSizes
{
    /// Empty when none of them asks for anything.
    static std::optional<LayoutSizes> Of(const Node& node, Axis axis);

    float Min = 0;

    /// Never below Min.
    float Preferred = 0;
    float Flexible = 0;
};
}
