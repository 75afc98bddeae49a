#pragma once

#include "engine/ui/LayoutComponent.h"
#include "engine/ui/LayoutSizes.h"

namespace Vasker::Engine
{
/// Lines up its node's active child rectangles, and asks for the room that they need together.
///
/// | padding                     | left bottom right top                                                          |
/// | spacing                     | between neighbours                                                             |
/// | alignment                   | where the children go in spare room, written like a pivot; centred by default  |
/// | controlWidth, controlHeight | children get the size they ask for, squeezed towards their minimum if need be; |
/// |                             | otherwise they keep their own                                                  |
/// | expandWidth, expandHeight   | spare room is shared out, as if every child were flexible                      |
///
/// It anchors the children at its upper left corner and takes no notice of their scale.
class LayoutGroup : public LayoutComponent, public ILayoutElement
{
public:
    /// Whether a running group on its parent places `node`.
    static bool IsMember(const Node& node);

    template <class Visit>
    void ForEachMember(Visit visit) const
    {
        // By index, because whatever hears of a new size may change the children.
        for (std::size_t index = 0; index < HostObject().Children().size(); ++index)
        {
            if (const Node& child = *HostObject().Children()[index]; TakesPart(child))
                visit(child);
        }
    }

    LayoutRequest Measure(Axis axis) override;

    /// Places the children along one axis of the rectangle as it is now.
    void Arrange(Axis axis);

protected:
    explicit LayoutGroup(Axis direction) : _direction{direction} {}

private:
    struct ChildSizing
    {
        bool IsControlled = false;
        bool IsExpanded = false;
    };

    void DeclareFields(FieldList& fields) override;
    void OnDisable() override;
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildRectChanged() override { MarkDirty(); }

    static bool TakesPart(const Node& child);
    const ChildSizing& Sizing(Axis axis) const { return axis == Axis::Horizontal ? _widths : _heights; }
    float PaddingAlong(Axis axis) const;
    float LeadingShare(Axis axis) const;
    LayoutSizes SizesOf(const Node& child, Axis axis) const;
    LayoutSizes TotalAlong(Axis axis) const;
    void LineUp(Axis axis, float room) const;
    void AlignAcross(Axis axis, float room) const;
    void Place(RectTransform& child, Axis axis, float offset, float length) const;

    Axis _direction;
    Vector4 _padding;
    float _spacing = 0;
    Vector2 _alignment{0.5f};
    ChildSizing _widths;
    ChildSizing _heights;
};

/// From left to right.
class HorizontalLayoutGroup final : public LayoutGroup
{
public:
    HorizontalLayoutGroup() : LayoutGroup{Axis::Horizontal} {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LayoutGroup
{
public:
    VerticalLayoutGroup() : LayoutGroup{Axis::Vertical} {}
};
}
