/*
 * Works out one factor for x and y from a canvas's size and sets it on a node. The component does
 * so in Awake, and other code can call Scale directly for any node.
 */
#include "core/widgets/ScaleDownToFitPreferredRatio.h"

#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"

namespace Vasker::Core
{
namespace
{
const Registered<ScaleDownToFitPreferredRatio> Registration;
}

Vector2 ScaleDownToFitPreferredRatio::Scale(Node& transformToScale, const RectTransform& canvasParent,
                                            float designedAspect)
{
    const Vector2 size = canvasParent.Size();
    const float designedWidth = size.y * designedAspect;
    // With an aspect of 0.5, a canvas of 900 by 2000 falls short of the designed width of 1000 and
    // gives 0.9. One that is 1200 wide gives 1.
    const Vector2 scale{size.x < designedWidth ? DivideOrZero(size.x, designedWidth) : 1};
    transformToScale.SetLocalScale({scale, transformToScale.LocalScale().z});
    return scale;
}

void ScaleDownToFitPreferredRatio::DeclareFields(FieldList& fields)
{
    fields.Add("canvasParent", _canvasParent).Add("defaultAspect", _defaultAspect);
}

void ScaleDownToFitPreferredRatio::Awake()
{
    if (_canvasParent)
        Scale(Transform(), *_canvasParent, _defaultAspect);
}
}
