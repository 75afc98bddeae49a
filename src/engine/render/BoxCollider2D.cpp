/*
 * Places in the world a box for pointers to hit, which falls back on the node's sprite for its
 * offset and its size separately.
 */
#include "engine/render/BoxCollider2D.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<BoxCollider2D> Registration;
}

Rect BoxCollider2D::Bounds() const
{
    return Transform().LocalToWorld().Apply(LocalBounds());
}

void BoxCollider2D::DeclareFields(FieldList& fields)
{
    fields.Add("offset", _offset).Add("size", _size);
}

Rect BoxCollider2D::SpriteBox() const
{
    const Ref<SpriteRenderer> renderer = HostObject().GetComponent<SpriteRenderer>();
    // A renderer without a sprite counts as no renderer, so the unit square stands in.
    return renderer && renderer->CurrentSprite() ? renderer->LocalBounds() : Rect::Around({}, {1, 1});
}
}
