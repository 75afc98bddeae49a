#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Vasker::Engine
{
class RectTransform;
}

namespace Vasker::Core
{
inline namespace RectTransformExtensions
{
/// From (0, 0) at the lower left corner to (1, 1) at the upper right, wherever the pivot is, and never beyond them.
Vector3 WorldPositionForNormalizedPointInRect(const RectTransform& rectTransform, Vector2 normalizedPosition);
}
}
