/*
 * Works out a node's rectangle from its parent's. The setters store their inputs and end in
 * Refresh, which derives the rectangle and the node's local position, then refreshes the children
 * if the rectangle changed. FollowLocalPosition goes the other way, from a local position set on
 * the node back to the anchored position.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<RectTransform> Registration;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSize(Vector2 size)
{
    SetSizeDelta(size - AnchorBox().Size());
}

void RectTransform::SetLength(Axis axis, float length)
{
    Along(axis, _sizeDelta) = length - Along(axis, AnchorBox().Size());
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    _sizeDelta = max - min;
    // Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of 10 - 10
    // = 0.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::DeclareFields(FieldList& fields)
{
    fields.Add("anchorMin", _anchorMin)
        .Add("anchorMax", _anchorMax)
        .Add("pivot", _pivot)
        .Add("anchoredPosition", _anchoredPosition)
        .Add("sizeDelta", _sizeDelta);
}

Rect RectTransform::AnchorBox() const
{
    const Node* parent = Transform().Parent();
    const Rect outer = parent && parent->Rectangle() ? parent->Rectangle()->_rect : Rect{};
    return {outer.PointAt(_anchorMin), outer.PointAt(_anchorMax)};
}

void RectTransform::FollowLocalPosition()
{
    // Undoes the sum in Refresh. The rectangle stays as it is, because its size does not depend on
    // the position.
    _anchoredPosition = Vector2{Transform().LocalPosition()} - AnchorBox().PointAt(_pivot);
}

void RectTransform::Refresh()
{
    Node& node = Transform();
    const Rect anchors = AnchorBox();
    const Vector2 size = anchors.Size() + _sizeDelta;
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    const bool isResized = std::exchange(_rect, rect) != rect;

    // MoveTo and not SetLocalPosition, which would call FollowLocalPosition. A move alone ends
    // here, since the children's layout reads only this rectangle.
    node.MoveTo({anchors.PointAt(_pivot) + _anchoredPosition, node.LocalPosition().z});
    if (!isResized)
        return;

    // By index, because a callback below may change the children.
    for (std::size_t index = 0; index < node.Children().size(); ++index)
    {
        if (RectTransform* child = node.Children()[index]->Rectangle())
            child->Refresh();
    }
    // Comes after the children, so that a callback finds them already laid out.
    node.Notify(&Component::OnRectChanged);
    if (node.Parent())
        node.Parent()->Notify(&Component::OnChildRectChanged);
}
}
