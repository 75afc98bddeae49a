/*
 * Works out the length a node's layout elements prefer, and either applies it to the rectangle or
 * reports it to a layout group that is measuring children. Both ways share one calculation, so
 * they agree.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutSizes.h"

namespace Vasker::Engine
{
namespace
{
const Registered<ContentSizeFitter> Registration;
}

float ContentSizeFitter::OwnLengthOf(const Node& node, Axis axis)
{
    // The present length stands unless a running fitter covers this axis and has something to fit
    // to.
    float length = Along(axis, node.Rectangle()->Size());
    node.ForEachRunning<ContentSizeFitter>(
        [&](const ContentSizeFitter& fitter) { length = fitter.FittedLength(axis).value_or(length); });
    return length;
}

void ContentSizeFitter::Fit(Axis axis)
{
    if (const std::optional<float> length = FittedLength(axis))
        Rectangle().SetLength(axis, *length);
}

void ContentSizeFitter::DeclareFields(FieldList& fields)
{
    fields.Add("fitWidth", _fitWidth).Add("fitHeight", _fitHeight);
}

std::optional<float> ContentSizeFitter::FittedLength(Axis axis) const
{
    if (!(axis == Axis::Horizontal ? _fitWidth : _fitHeight))
        return std::nullopt;
    // Empty when no running element asks for anything; the rectangle then keeps its length instead
    // of collapsing to 0.
    const std::optional<LayoutSizes> sizes = LayoutSizes::Of(HostObject(), axis);
    return sizes ? std::optional{sizes->Preferred} : std::nullopt;
}
}
