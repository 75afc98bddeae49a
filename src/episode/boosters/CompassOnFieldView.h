#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The compass that floats over the field. Its origin is near the arrow's tip, and the rest trails behind that.
class CompassOnFieldView final : public Component
{
public:
    /// Where it points, as a unit vector.
    Vector2 Heading() const;

    /// A direction of no length changes nothing.
    void PointAlong(Vector2 direction);

    /// The box around what it shows, in the world.
    Rect Extent() const;

    /// Points along its x axis.
    Ref<Node> RotatablePart;

private:
    void DeclareFields(FieldList& fields) override;

    /// Carried round by the rotatable part, but always upright, so that its light and shadow stay put.
    Ref<RectTransform> _case;
    Ref<RectTransform> _arrow;
};
}
