#pragma once

#include "engine/ui/LayoutComponent.h"

namespace Vasker::Engine
{
/// Gives its rectangle the size that the node's layout elements prefer. It grows around its pivot. A layout group that
/// controls the node's size has the last word.
///
///     <ContentSizeFitter fitHeight="true"/>
class ContentSizeFitter final : public LayoutComponent
{
public:
    /// The length that a rectangle takes when no group decides it: the fitted one, or else the one it has.
    static float OwnLengthOf(const Node& node, Axis axis);

    void Fit(Axis axis);

private:
    void DeclareFields(FieldList& fields) override;
    std::optional<float> FittedLength(Axis axis) const;

    bool _fitWidth = false;
    bool _fitHeight = false;
};
}
