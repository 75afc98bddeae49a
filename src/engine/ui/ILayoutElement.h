#pragma once

#include "engine/base/Math.h"

namespace Vasker::Engine
{
class Component;

/// The length that a component asks for along one axis. What it leaves empty is up to the node's other components.
struct LayoutRequest
{
    std::optional<float> Min;
    std::optional<float> Preferred;

    /// Its weight when the room that is left over is shared out.
    std::optional<float> Flexible;
};

/// A component that tells layout groups and size fitters how large its node would like to be. It counts while it runs.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;

    /// All widths are settled before any height is asked for, so a height may depend on the rectangle's width. One
    /// layout may ask several times: remember whatever is costly to work out.
    virtual LayoutRequest Measure(Axis axis) = 0;

    /// Among the elements of one node the highest priority decides, and among equals the largest request.
    virtual int LayoutPriority() const { return 0; }
};

/// Has the layout that `component`'s node takes part in done again before the next picture. An element calls this when
/// it starts or stops running and whenever its request may have changed. It is cheap, and harmless in a template.
void MarkLayoutDirty(const Component& component);
}
