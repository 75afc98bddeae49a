/*
 * Stores the heading as nothing but the rotation, in degrees, of one node, and converts it to and
 * from a direction vector.
 */
#include "episode/boosters/CompassOnFieldView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Vasker::Episode
{
namespace
{
const Registered<CompassOnFieldView> Registration;
}

Vector2 CompassOnFieldView::Heading() const
{
    const float angle = glm::radians(RotatablePart->Rotation());
    return {std::cos(angle), std::sin(angle)};
}

void CompassOnFieldView::PointAlong(Vector2 direction)
{
    // For a zero vector atan2 gives 0, which would snap the heading to the x axis.
    if (direction == Vector2{})
        return;
    RotatablePart->SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
    // Has to follow the turn above, which carries the case with it.
    _case->Transform().SetRotation(0);
}

Rect CompassOnFieldView::Extent() const
{
    return _case->WorldRect().Union(_arrow->WorldRect());
}

void CompassOnFieldView::DeclareFields(FieldList& fields)
{
    fields.Add("RotatablePart", RotatablePart).Add("Case", _case).Add("Arrow", _arrow);
}
}
