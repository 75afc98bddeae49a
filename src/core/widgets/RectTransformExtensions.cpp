/*
 * Converts between rectangles, world positions and the screen. PositionOfCenterRect takes the
 * pivot out of a node's position, and both the screen rectangle and the pivot positions build on
 * that centre with a size multiplied by the world scale. The visibility test and the normalized
 * point go through the node's transform instead.
 */
#include "core/widgets/RectTransformExtensions.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Vasker::Core::GameCore::inline RectTransformExtensions
{
namespace
{
constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

Vector2 WorldSize(const RectTransform& rectangle)
{
    return rectangle.Size() * Vector2{rectangle.Transform().WorldScale()};
}

// The signs of the way from the centre, with y pointing up. Center falls to the default and gives
// no offset.
Vector2 DirectionOf(PivotType pivotType)
{
    switch (pivotType)
    {
    case PivotType::TopLeft:
        return {-1, 1};
    case PivotType::TopRight:
        return {1, 1};
    case PivotType::BottomLeft:
        return {-1, -1};
    case PivotType::BottomRight:
        return {1, -1};
    case PivotType::TopCenter:
        return {0, 1};
    case PivotType::BottomCenter:
        return {0, -1};
    case PivotType::CenterLeft:
        return {-1, 0};
    case PivotType::CenterRight:
        return {1, 0};
    default:
        return {};
    }
}
}

Vector2 WorldPositionToLocalRectPosition(Vector2 worldPosition, const RectTransform& parent, const Camera& camera)
{
    // The middle of the view, {0.5, 0.5}, gives zero. For a parent 1000 wide, a viewport x of 1
    // gives 500.
    return (camera.WorldToViewport(worldPosition) - 0.5f) * parent.Size();
}

Vector3 WorldPositionForNormalizedPointInRect(const RectTransform& rectTransform, Vector2 normalizedPosition)
{
    // Input outside 0 to 1 is held at the edge: {1.5, 0.5} in a rectangle of 200 by 100 gives
    // {100, 0}.
    const Vector2 local = (glm::clamp(normalizedPosition, 0.0f, 1.0f) - 0.5f) * rectTransform.Size();
    return {rectTransform.Transform().TransformPoint(local), rectTransform.Transform().Position().z};
}

bool IsVisibleOnScreen(const RectTransform& rectTransform, const RectTransform& viewport)
{
    // A viewport scaled to zero has no inverse, and then nothing counts as visible.
    const Affine& viewportToWorld = viewport.Transform().LocalToWorld();
    return viewportToWorld.IsInvertible() && std::ranges::all_of(Corners, [&](Vector2 corner) {
               return viewport.LocalRect().Contains(
                   viewportToWorld.Inverse().Apply(rectTransform.WorldPointAt(corner)));
           });
}

Rect RectTransformToScreenSpace(const RectTransform& transform)
{
    const auto screenHeight = static_cast<float>(CurrentEngine().Device().Display().Size().y);
    const Vector3 center = PositionOfCenterRect(transform);
    // Flips y: on a screen 1080 high, a centre at y = 1000 lands at 80.
    return Rect::Around({center.x, screenHeight - center.y}, WorldSize(transform));
}

Vector3 PositionOfCenterRect(const RectTransform& rectTransform)
{
    // For a world size of 100 by 40 and a pivot of {0, 1} this is {-50, 20}, so the centre lies 50
    // to the right of the position and 20 below it.
    const Vector2 toPivot = (rectTransform.Pivot() - 0.5f) * WorldSize(rectTransform);
    return rectTransform.Transform().Position() - Vector3{toPivot, 0};
}

Vector3 GetPivotOffset(const RectTransform& rectTransform, PivotType pivotType)
{
    return {DirectionOf(pivotType) * WorldSize(rectTransform) * 0.5f, 0};
}

Vector3 WorldPositionForPivot(const RectTransform& rectTransform, PivotType pivotType)
{
    return PositionOfCenterRect(rectTransform) + GetPivotOffset(rectTransform, pivotType);
}
}
