/*
 * Turns a point given in fractions of a rectangle into a world position, taking z from the
 * rectangle's own transform.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "engine/scene/RectTransform.h"

#include <glm/common.hpp>

namespace Vasker::Core::inline RectTransformExtensions
{
Vector3 WorldPositionForNormalizedPointInRect(const RectTransform& rectTransform, Vector2 normalizedPosition)
{
    return {rectTransform.WorldPointAt(glm::clamp(normalizedPosition, 0.0f, 1.0f)),
            rectTransform.Transform().Position().z};
}
}
