#pragma once

#include "engine/ui/LayoutComponent.h"

namespace Vasker::Engine
{
/// Overrules what the node's other components ask of layout, or takes the node out of its parent's layout group.
///
///     <LayoutElement minHeight="144" flexibleWidth="1"/>
class LayoutElement final : public LayoutComponent, public ILayoutElement
{
public:
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignoresLayout) { Change(_ignoreLayout, ignoresLayout); }

    void SetMinWidth(std::optional<float> width) { Change(_width.Min, width); }
    void SetPreferredWidth(std::optional<float> width) { Change(_width.Preferred, width); }
    void SetPreferredHeight(std::optional<float> height) { Change(_height.Preferred, height); }

    LayoutRequest Measure(Axis axis) override { return axis == Axis::Horizontal ? _width : _height; }
    int LayoutPriority() const override { return 1; }

private:
    void DeclareFields(FieldList& fields) override;
    void MarkDirty() override;

    bool _ignoreLayout = false;
    LayoutRequest _width;
    LayoutRequest _height;
};
}
