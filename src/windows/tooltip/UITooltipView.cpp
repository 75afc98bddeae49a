/*
 * Fits the tooltip to its content and to the screen. Arrange moves the tip to a visible point,
 * sizes the body and then puts it above or below the tip, in this order, because placing reads the
 * finished size.
 */
#include "windows/tooltip/UITooltipView.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/LayoutSystem.h"

#include <glm/common.hpp>

namespace Vasker::Windows
{
namespace
{
const Registered<UITooltipView> Registration;
}

void UITooltipView::Arrange()
{
    if (!HostObject().IsActiveInHierarchy())
        return;

    // What it points at may be half scrolled out of sight.
    const Rect visible = VisibleArea();
    // The view's origin is the point to show, so clamping zero gives the nearest visible point:
    // with a visible range of 20 to 900 across, the tip goes to 20.
    const Vector2 tip = glm::clamp(Vector2{}, visible.Min, visible.Max);
    _bubble->SetLocalPosition(tip);
    FitBody();
    PlaceBody({visible.Min - tip, visible.Max - tip});
}

void UITooltipView::DeclareFields(FieldList& fields)
{
    fields.Add("Text", Text)
        .Add("AmountableRewardsView", AmountableRewardsView)
        .Add("Bubble", _bubble)
        .Add("Body", _body)
        .Add("Tail", _tail)
        .Add("CornerTail", _cornerTail)
        .Add("maxWidth", _maxWidth)
        .Add("margin", _margin)
        .Add("tailInset", _tailInset);
}

Rect UITooltipView::VisibleArea() const
{
    const Affine toScreen =
        HostObject().GetComponentInParent<Canvas>()->WorldToScreenMap() * Transform().LocalToWorld();
    // The map leads from the view through the world to the screen, so its inverse brings the safe
    // area back into the view's units.
    return toScreen.Inverse().Apply(_display->SafeArea());
}

void UITooltipView::FitBody()
{
    const LayoutSizes widths = LayoutSizes::Of(_body->HostObject(), Axis::Horizontal).value_or(LayoutSizes{});
    // With the default fields the width stays within 136 and 800, and the lower limit leaves the
    // tail its inset on both sides. `_maxWidth` must not be less than twice `_tailInset`, as
    // std::clamp requires ordered limits.
    _body->SetLength(Axis::Horizontal, std::clamp(widths.Preferred, 2 * _tailInset, _maxWidth));
    // The height depends on how the text wraps, so the rebuild has to follow the new width.
    CurrentEngine().Layout().Rebuild(_body->HostObject());
}

void UITooltipView::PlaceBody(const Rect& room)
{
    const Vector2 half = _body->Size() * 0.5f;
    // The sign is dropped because an earlier placement below the tip has left it negative.
    const float gap = std::abs(_body->AnchoredPosition().y);
    // Above wins if the body fits there, or if there is no more room below. With a gap of 20, a
    // height of 100 and a margin of 16 it needs 136, so 90 above will do only if there is at most
    // 90 below.
    const bool isAbove = room.Max.y >= std::min(gap + 2 * half.y + _margin, -room.Min.y);
    const float up = isAbove ? 1 : -1;
    const float inwards = room.Center().x > 0 ? 1 : -1;

    const bool isAtSide = std::min(-room.Min.x, room.Max.x) < _margin + _tailInset;
    // At the side, the body starts one margin inwards from the tip. Elsewhere it is centred on the
    // tip and shifted just enough to keep its margin: with 100 to the left and a half width of
    // 200, x becomes 116.
    const float x = isAtSide ? inwards * (_margin + half.x)
                             : glm::clamp(0.0f, room.Min.x + _margin + half.x, room.Max.x - _margin - half.x);
    _body->SetPivot({0.5f, isAbove ? 0 : 1});
    _body->SetAnchoredPosition({x, up * gap});

    _tail->SetActive(!isAtSide);
    _cornerTail->SetActive(isAtSide);
    (isAtSide ? _cornerTail : _tail)->SetLocalScale({inwards, up, 1});
}
}
