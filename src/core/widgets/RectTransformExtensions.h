#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Vasker::Engine
{
class Camera;
class RectTransform;
}

namespace Vasker::Core::GameCore
{
enum class PivotType
{
    TopLeft,
    TopRight,
    Center,
    BottomLeft,
    BottomRight,
    TopCenter,
    BottomCenter,
    CenterLeft,
    CenterRight
};

inline namespace RectTransformExtensions
{
/// Where the camera shows that point, for a `parent` that fills its view, measured from the middle of `parent`.
Vector2 WorldPositionToLocalRectPosition(Vector2 worldPosition, const RectTransform& parent, const Camera& camera);

/// Takes the node's origin for the middle of the rectangle, unlike its namesake in core/extensions. The two agree for a
/// centred pivot.
Vector3 WorldPositionForNormalizedPointInRect(const RectTransform& rectTransform, Vector2 normalizedPosition);

/// Whether all four corners lie within the viewport.
bool IsVisibleOnScreen(const RectTransform& rectTransform, const RectTransform& viewport);

// These follow a rectangle's scale in the world, but not its turn.

/// For a rectangle of an overlay canvas: in pixels from the screen's upper left corner, with y pointing down.
Rect RectTransformToScreenSpace(const RectTransform& transform);

Vector3 PositionOfCenterRect(const RectTransform& rectTransform);

/// From the centre, in world units.
Vector3 GetPivotOffset(const RectTransform& rectTransform, PivotType pivotType);
Vector3 WorldPositionForPivot(const RectTransform& rectTransform, PivotType pivotType);
}
}
