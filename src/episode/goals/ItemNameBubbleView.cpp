/*
 * Fills a bubble with an item's name and places it so that its body stays within an area while its
 * tail points at the target. The texts have to be set before PlaceAt, which measures the body, and
 * so do the parent and the scale, which it reads.
 */
#include "episode/goals/ItemNameBubbleView.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutSystem.h"

#include <glm/common.hpp>

namespace Vasker::Episode
{
namespace
{
const Registered<ItemNameBubbleView> Registration;

// Both in the bubble's own units.
constexpr float EdgeMargin = 10;
constexpr float TailClearOfCorner = 62;
}

void ItemNameBubbleView::ShowNameOf(const std::string& itemId, const IItemDataProvider& items)
{
    const SheetRow<IItemData> item = items.TryGetItemDataByID(itemId);
    // The empty text also wipes the name that a reused bubble had before.
    TextItemName->SetText(item ? item->ItemName() : "");
}

void ItemNameBubbleView::PlaceAt(Vector2 point, const Rect& area)
{
    // The body's width follows its texts.
    CurrentEngine().Layout().RebuildAll();
    const float halfWidth = _body->Size().x / 2;
    const float scale = Transform().WorldScale().x;
    // How far the bubble extends from its origin, in world units. With a half width of 100 and a
    // scale of 0.5 it is (100 + 10) * 0.5 = 55 to each side, so in an area that starts at x = 0 a
    // point at 20 puts the bubble at 55.
    const Vector2 reachBelow = (Vector2{halfWidth, -RectTransform->LocalRect().Min.y} + EdgeMargin) * scale;
    const Vector2 reachAbove = (Vector2{halfWidth, RectTransform->LocalRect().Max.y} + EdgeMargin) * scale;
    const Vector2 place = glm::clamp(point, area.Min + reachBelow, area.Max - reachAbove);
    Transform().SetPosition(place);

    // A half width of 50 would give -12 and turn the clamp's limits around. At zero the tail stays
    // in the middle.
    const float tailRange = std::max(0.0f, halfWidth - TailClearOfCorner);
    // Back in the bubble's units: (20 - 55) / 0.5 = -70, which a half width of 100 limits to -38.
    const float tailX = glm::clamp(DivideOrZero(point.x - place.x, scale), -tailRange, tailRange);
    _tail->SetLocalPosition(Vector2{tailX, _tail->LocalPosition().y});
}

void ItemNameBubbleView::DeclareFields(FieldList& fields)
{
    fields.Add("TextItemName", TextItemName)
        .Add("TextCountContainer", TextCountContainer)
        .Add("TextCount", TextCount)
        .Add("RectTransform", RectTransform)
        .Add("Body", _body)
        .Add("Tail", _tail);
}
}
