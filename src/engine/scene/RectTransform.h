#pragma once

#include "engine/scene/Node.h"

namespace Vasker::Engine
{
/// Makes its node a rectangle that follows its parent's. It is always up to date, also in a template.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. The rectangle is as large as the box
/// between them plus SizeDelta, and its pivot, the node's origin, lies AnchoredPosition from the same point of that
/// box.
class RectTransform final : public Component
{
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const { return _rect.Size(); }

    /// Gives it that size with the anchors it has.
    void SetSize(Vector2 size);
    void SetLength(Axis axis, float length);

    /// The lower left corner from the lower anchor, and the upper right corner from the upper anchor.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the node's own space.
    const Rect& LocalRect() const { return _rect; }

    /// The box around it in the world.
    Rect WorldRect() const { return Transform().LocalToWorld().Apply(_rect); }

    /// The world point that lies the given fractions of the way from the lower left corner to the upper right.
    Vector2 WorldPointAt(Vector2 normalized) const { return Transform().TransformPoint(_rect.PointAt(normalized)); }

private:
    friend Node;

    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override { Refresh(); }

    Rect AnchorBox() const;
    void FollowLocalPosition();
    void Refresh();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100};
    Rect _rect = Rect::Around({}, _sizeDelta);
};
}
