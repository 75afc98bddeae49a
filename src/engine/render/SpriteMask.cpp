/*
 * Gives the box that a mask's sprite fills: the node's rectangle if there is one, else the
 * sprite's own bounds, and only then is the sprite read.
 */
#include "engine/render/SpriteMask.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Engine
{
namespace
{
const Registered<SpriteMask> Registration;
}

Rect SpriteMask::LocalBounds() const
{
    const RectTransform* rectangle = Transform().Rectangle();
    return rectangle ? rectangle->LocalRect() : _sprite->Bounds();
}

void SpriteMask::DeclareFields(FieldList& fields)
{
    fields.Add("sprite", _sprite);
}
}
