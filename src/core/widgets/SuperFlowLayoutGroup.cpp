/*
 * Works in two passes: FillRows sizes the items and gathers them into rows, then Place positions
 * them row by row. Centring needs a row's final width, so no item can be placed before its row is
 * full. Positions count from the upper left corner of the node's rectangle, which is why y starts
 * at minus the top padding and falls.
 */
#include "core/widgets/SuperFlowLayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Core
{
namespace
{
const Registered<SuperFlowLayoutGroup> Registration;

constexpr Vector2 TopLeftCorner{0, 1};
}

void SuperFlowLayoutGroup::Layout()
{
    const float room = Transform().Rectangle()->Size().x - _paddingLeft - _paddingRight;
    float top = -_paddingTop;
    for (const Row& row : FillRows(room))
    {
        // In a room of 300, a row 200 wide starts 50 to the right of the left padding.
        Place(row, {_paddingLeft + (room - row.Size.x) / 2, top});
        top -= row.Size.y + _spacingY;
    }
}

void SuperFlowLayoutGroup::DeclareFields(FieldList& fields)
{
    fields.Add("spacingX", _spacingX)
        .Add("spacingY", _spacingY)
        .Add("paddingLeft", _paddingLeft)
        .Add("paddingRight", _paddingRight)
        .Add("paddingTop", _paddingTop)
        .Add("maxItemsPerRow", _maxItemsPerRow);
}

void SuperFlowLayoutGroup::AddRequiredComponents()
{
    HostObject().GetOrAddComponent<RectTransform>();
}

std::vector<Ref<RectTransform>> SuperFlowLayoutGroup::ActiveItems() const
{
    std::vector<Ref<RectTransform>> items;
    for (const auto& child : HostObject().Children())
    {
        if (child->IsActive() && child->Rectangle())
            items.emplace_back(child->Rectangle());
    }
    return items;
}

std::vector<SuperFlowLayoutGroup::Row> SuperFlowLayoutGroup::FillRows(float room) const
{
    std::vector<Row> rows;
    for (const Ref<RectTransform>& item : ActiveItems())
    {
        // With both anchors in one corner an item does not stretch with its parent, and its
        // anchored position counts from that corner.
        item->SetAnchors(TopLeftCorner, TopLeftCorner);
        const Vector2 size{std::min(item->Size().x, room), item->Size().y};
        item->SetSize(size);

        // A row whose width is still zero gets no spacing before the item.
        const auto widthWithItem = [&](const Row& row) {
            return row.Size.x == 0 ? size.x : row.Size.x + _spacingX + size.x;
        };
        // In a room of 300 with spacing 10, items of 120, 120 and 100 make a row of 250, and the
        // third would bring it to 360, so it opens a new one. The test for no rows comes first
        // because back() needs one.
        if (rows.empty() || std::ssize(rows.back().Items) >= _maxItemsPerRow || widthWithItem(rows.back()) > room)
            rows.emplace_back();

        Row& row = rows.back();
        row.Items.push_back(item);
        row.Size = {widthWithItem(row), std::max(row.Size.y, size.y)};
    }
    return rows;
}

void SuperFlowLayoutGroup::Place(const Row& row, Vector2 topLeft) const
{
    for (const Ref<RectTransform>& item : row.Items)
    {
        const Vector2 toPivot = item->Size() * item->Pivot();
        item->Transform().SetLocalScale(1);
        item->SetAnchoredPosition({topLeft.x + toPivot.x, topLeft.y - toPivot.y});
        topLeft.x += item->Size().x + _spacingX;
    }
}
}
