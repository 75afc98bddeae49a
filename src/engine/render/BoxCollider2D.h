#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Vasker::Engine
{
/// A box that pointers hit, at the place in the order that a sprite on its node has or would have.
/// An offset or size that was never given follows that sprite; without one the box is a unit square on the origin.
class BoxCollider2D final : public Component
{
public:
    /// Of its centre, in the node's own space.
    Vector2 Offset() const { return _offset ? *_offset : SpriteBox().Center(); }
    void SetOffset(Vector2 offset) { _offset = offset; }

    Vector2 Size() const { return _size ? *_size : SpriteBox().Size(); }
    void SetSize(Vector2 size) { _size = size; }

    Rect LocalBounds() const { return Rect::Around(Offset(), Size()); }

    /// The box around it in the world.
    Rect Bounds() const;

private:
    void DeclareFields(FieldList& fields) override;

    Rect SpriteBox() const;

    std::optional<Vector2> _offset;
    std::optional<Vector2> _size;
};
}
