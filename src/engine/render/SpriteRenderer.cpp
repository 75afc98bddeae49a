/*
 * Keeps a sprite with its colour and mirroring, and derives the boxes and the quad from them on
 * demand. Changes of sprite or mirroring go into one journal that all renderers share, while mask
 * interaction counts as part of the drawing order.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<SpriteRenderer> Registration;
ChangeJournal<SpriteRenderer> reshapes;
}

void SpriteRenderer::SetMaskInteraction(SpriteMaskInteraction interaction)
{
    _maskInteraction = interaction;
    // Changed fields write _maskInteraction directly, so the last reported value is kept apart.
    // Comparing with the field itself would miss those changes.
    if (std::exchange(_interactionInOrder, interaction) != interaction)
        InvalidateOrder();
}

void SpriteRenderer::SetSprite(Ref<Sprite> sprite)
{
    _sprite = std::move(sprite);
    reshapes.Note(*this);
}

void SpriteRenderer::SetFlipX(bool isFlipped)
{
    _isFlippedX = isFlipped;
    reshapes.Note(*this);
}

void SpriteRenderer::SetFlipY(bool isFlipped)
{
    _isFlippedY = isFlipped;
    reshapes.Note(*this);
}

const ChangeJournal<SpriteRenderer>& SpriteRenderer::Reshapes()
{
    return reshapes;
}

Rect SpriteRenderer::LocalBounds() const
{
    // Only the centre is mirrored, so the size stays positive: a box from -1 to 3 becomes one from
    // -3 to 1.
    return _sprite ? Rect::Around(_sprite->Bounds().Center() * Mirror(), _sprite->Bounds().Size()) : Rect{};
}

Rect SpriteRenderer::Bounds() const
{
    return Transform().LocalToWorld().Apply(LocalBounds());
}

Quad SpriteRenderer::LocalQuad() const
{
    const Sprite& sprite = *_sprite;
    const Rect box = sprite.Trimmed(sprite.Bounds());
    // The corners are mirrored but the texture coordinates are not, which is what turns the
    // picture round.
    return MakeQuad({box.Min * Mirror(), box.Max * Mirror()}, sprite.Uv(), Color32::From(_color));
}

void SpriteRenderer::DeclareFields(FieldList& fields)
{
    Sorted::DeclareFields(fields);
    fields.Add("sprite", _sprite)
        .Add("color", _color)
        .Add("flipX", _isFlippedX)
        .Add("flipY", _isFlippedY)
        .Add("maskInteraction", _maskInteraction);
}

void SpriteRenderer::OnFieldsChanged()
{
    // Which field changed is unknown here, so even a colour alone is noted.
    reshapes.Note(*this);
    Sorted::OnFieldsChanged();
    SetMaskInteraction(_maskInteraction);
}
}
