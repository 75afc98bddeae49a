#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<SpriteRenderer> Registration;
}

void SpriteRenderer::SetMaskInteraction(SpriteMaskInteraction interaction)
{
    _maskInteraction = interaction;
    if (std::exchange(_interactionInOrder, interaction) != interaction)
        InvalidateOrder();
}

Rect SpriteRenderer::LocalBounds() const
{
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
    Sorted::OnFieldsChanged();
    SetMaskInteraction(_maskInteraction);
}
}
