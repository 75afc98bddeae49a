/*
 * Measures a group's children and places them, one axis at a time. Measure and Arrange both rest
 * on SizesOf, which gives one child's lengths, and TotalAlong, which combines them. Along the
 * group's direction LineUp deals out the room in consecutive cells; on the other axis AlignAcross
 * treats each child by itself. Place then writes the result to the child's rectangle. Nothing is
 * kept between calls, so children are measured afresh in each.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Vasker::Engine
{
namespace
{
const Registered<HorizontalLayoutGroup> HorizontalRegistration;
const Registered<VerticalLayoutGroup> VerticalRegistration;

/// Room that falls short by less than this is a rounding error, for which no label should have to wrap.
constexpr float Tolerance = 0.01f;

/// How far from the minimum towards the preferred length `room` allows, from 0 to 1.
float Comfort(const LayoutSizes& sizes, float room)
{
    if (room + Tolerance >= sizes.Preferred)
        return 1;
    // With a minimum of 100 and a preferred length of 200, a room of 150 gives 0.5. Below the
    // minimum it stays 0, and the children overflow rather than shrink further.
    return std::max(0.0f, DivideOrZero(room - sizes.Min, sizes.Preferred - sizes.Min));
}
}

bool LayoutGroup::IsMember(const Node& node)
{
    return node.Parent() && node.Parent()->HasRunning<LayoutGroup>() && TakesPart(node);
}

LayoutRequest LayoutGroup::Measure(Axis axis)
{
    const LayoutSizes total = TotalAlong(axis);
    const float padding = PaddingAlong(axis);
    // Expanding is about the room inside the group. It claims none from outside.
    return {total.Min + padding, total.Preferred + padding, Sizing(axis).IsExpanded ? 0 : total.Flexible};
}

void LayoutGroup::Arrange(Axis axis)
{
    const float room = Along(axis, Rectangle().Size()) - PaddingAlong(axis);
    if (axis == _direction)
        LineUp(axis, room);
    else
        AlignAcross(axis, room);
}

void LayoutGroup::DeclareFields(FieldList& fields)
{
    fields.Add("padding", _padding)
        .Add("spacing", _spacing)
        .Add("alignment", _alignment)
        .Add("controlWidth", _widths.IsControlled)
        .Add("controlHeight", _heights.IsControlled)
        .Add("expandWidth", _widths.IsExpanded)
        .Add("expandHeight", _heights.IsExpanded);
}

void LayoutGroup::OnDisable()
{
    MarkDirty();
    // Changes inside the children were left to this group's next layout.
    ForEachMember([](const Node& child) { MarkLayoutDirty(*child.Rectangle()); });
}

bool LayoutGroup::TakesPart(const Node& child)
{
    bool isIgnored = false;
    // One running element that ignores layout is enough, whatever others on the node say.
    child.ForEachRunning<LayoutElement>([&](const LayoutElement& element) { isIgnored |= element.IgnoresLayout(); });
    return child.IsActive() && child.Rectangle() && !isIgnored;
}

float LayoutGroup::PaddingAlong(Axis axis) const
{
    return axis == Axis::Horizontal ? _padding.x + _padding.z : _padding.y + _padding.w;
}

float LayoutGroup::LeadingShare(Axis axis) const
{
    // Offsets count from the left or from the top, while alignment y counts upwards; top
    // alignment, 1, must therefore leave a share of 0 before the children.
    return axis == Axis::Horizontal ? _alignment.x : 1 - _alignment.y;
}

LayoutSizes LayoutGroup::SizesOf(const Node& child, Axis axis) const
{
    LayoutSizes sizes;
    // An uncontrolled child has equal minimum and preferred lengths, so no lack of room can
    // squeeze it.
    if (Sizing(axis).IsControlled)
        sizes = LayoutSizes::Of(child, axis).value_or(sizes);
    else
        sizes.Min = sizes.Preferred = ContentSizeFitter::OwnLengthOf(child, axis);

    if (Sizing(axis).IsExpanded)
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

LayoutSizes LayoutGroup::TotalAlong(Axis axis) const
{
    const auto combine = [&](float total, float added) {
        return axis == _direction ? total + added : std::max(total, added);
    };

    LayoutSizes total;
    // Spacing goes into both minimum and preferred totals, before every member but the first.
    // Across the direction it stays 0 and the largest child counts.
    float gap = 0;
    ForEachMember([&](const Node& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        total = {combine(total.Min, gap + sizes.Min), combine(total.Preferred, gap + sizes.Preferred),
                 combine(total.Flexible, sizes.Flexible)};
        gap = axis == _direction ? _spacing : 0;
    });
    return total;
}

void LayoutGroup::LineUp(Axis axis, float room) const
{
    const LayoutSizes total = TotalAlong(axis);
    const float comfort = Comfort(total, room);
    const float sparePerWeight = DivideOrZero(std::max(0.0f, room - total.Preferred), total.Flexible);
    // Serves the total as well as each child, because every term is linear. Take children of 50 to
    // 100, the first with weight 1, and spacing 10: the total is 110 to 210. A room of 300 gives
    // cells of 190 and 100; a room of 160 gives 75 each.
    const auto cellFor = [&](const LayoutSizes& sizes) {
        return std::lerp(sizes.Min, sizes.Preferred, comfort) + sizes.Flexible * sparePerWeight;
    };

    // Room that no weight has claimed goes partly in front. It is negative when even the minimums
    // do not fit, so a centred row sticks out equally at both ends.
    float offset = (room - cellFor(total)) * LeadingShare(axis);
    ForEachMember([&](const Node& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        const float cell = cellFor(sizes);
        // An uncontrolled child keeps its length and is aligned within its cell, which expanding
        // may have made larger.
        const float length = Sizing(axis).IsControlled ? cell : sizes.Preferred;
        Place(*child.Rectangle(), axis, offset + (cell - length) * LeadingShare(axis), length);
        offset += cell + _spacing;
    });
}

void LayoutGroup::AlignAcross(Axis axis, float room) const
{
    ForEachMember([&](const Node& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        float length = std::lerp(sizes.Min, sizes.Preferred, Comfort(sizes, room));
        // A flexible child fills the room, but one whose minimum exceeds the room keeps that
        // minimum.
        if (Sizing(axis).IsControlled && sizes.Flexible > 0)
            length = std::max(length, room);
        Place(*child.Rectangle(), axis, (room - length) * LeadingShare(axis), length);
    });
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float length) const
{
    if (constexpr Vector2 UpperLeft{0, 1}; child.AnchorMin() != UpperLeft || child.AnchorMax() != UpperLeft)
    {
        // Moving the anchors can change the size, so it is put back; the other axis is not being
        // placed in this call and must keep its length.
        const Vector2 size = child.Size();
        child.SetAnchors(UpperLeft, UpperLeft);
        child.SetSize(size);
    }

    // Starts from the present position to leave the other axis alone. With left padding 10, offset
    // 20, length 100 and pivot 0.5, x becomes 80; y is negated because it grows upwards from the
    // top anchor.
    Vector2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal)
        position.x = _padding.x + offset + length * child.Pivot().x;
    else
        position.y = -(_padding.w + offset + length * (1 - child.Pivot().y));

    child.SetLength(axis, length);
    child.SetAnchoredPosition(position);
}
}
