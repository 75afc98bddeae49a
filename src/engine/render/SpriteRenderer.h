#pragma once

#include "engine/base/ChangeJournal.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sorted.h"

namespace Vasker::Engine
{
enum class SpriteMaskInteraction
{
    None,
    VisibleInsideMask,
    VisibleOutsideMask
};

/// Draws a sprite at its size in world units, with its pivot on the node's origin.
class SpriteRenderer final : public Sorted
{
public:
    const Ref<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    Color CurrentColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// Mirrors about the pivot.
    bool IsFlippedX() const { return _isFlippedX; }
    bool IsFlippedY() const { return _isFlippedY; }
    void SetFlipX(bool isFlipped);
    void SetFlipY(bool isFlipped);

    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction);

    /// The box around the whole sprite in the node's own space; just the origin without a sprite.
    Rect LocalBounds() const;

    /// Every renderer whose sprite or mirroring may have changed, and so its bounds.
    static const ChangeJournal<SpriteRenderer>& Reshapes();

    /// The same in the world.
    Rect Bounds() const;

    /// What is drawn, in the node's own space. It needs a sprite.
    Quad LocalQuad() const;

    /// Asks the processor for the fields that drawing reads, without waiting for them.
    void PrefetchFields() const
    {
        __builtin_prefetch(&_sprite);
        __builtin_prefetch(&_maskInteraction);
    }

private:
    void DeclareFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    Vector2 Mirror() const { return {_isFlippedX ? -1 : 1, _isFlippedY ? -1 : 1}; }

    Ref<Sprite> _sprite;
    Color _color;
    bool _isFlippedX = false;
    bool _isFlippedY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    SpriteMaskInteraction _interactionInOrder = SpriteMaskInteraction::None;
};
}
