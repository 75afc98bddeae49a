/*
 * Works out where the camera may stand from the map's bounds, the camera's size and aspect, and
 * the panels' shares of the screen's height. LateTick corrects the camera itself; other code can
 * ask ClampCamera beforehand, even for a size that the camera has yet to reach.
 */
#include "episode/camera/CameraClamp.h"

#include "engine/scene/Node.h"
#include "episode/camera/MoveUtils.h"

namespace Vasker::Episode
{
CameraClamp::CameraClamp(const ICamerasProvider& cameras, const IScreenNonCameraPanelsPercentageProvider& panels,
                         IMapSizeProvider& map)
    : _camera{cameras.MainCamera()}, _panels{panels}, _map{map}
{
}

void CameraClamp::SetBounds(const Bounds& bounds)
{
    _map.SetMapSize(Vector2{bounds.Size()});
    _bounds = bounds;
}

Vector3 CameraClamp::ClampCamera(Vector3 targetPosition) const
{
    return ClampCamera(targetPosition, _camera->OrthographicSize());
}

Vector3 CameraClamp::ClampCamera(Vector3 targetPosition, float orthographicSizeDesired) const
{
    // How far the field that is seen reaches from the camera.
    const float sideways = orthographicSizeDesired * _camera->Aspect();
    // The orthographic size is half the height seen, so a panel's share of the whole height counts
    // double here. At a size of 10, a panel of 0.2 leaves 10 * (1 - 0.4) = 6 units below the
    // centre.
    const float down = orthographicSizeDesired * (1 - 2 * _panels.BottomHudPanelWithUnsafeAreaHeightPercentage());
    const float up = orthographicSizeDesired * (1 - 2 * _panels.TopHudPanelWithUnsafeAreaHeightPercentage());

    const Bounds map = _bounds.value_or(Bounds{});
    return {MoveUtils::ClampLowerFirst(targetPosition.x, map.Min().x + sideways, map.Max().x - sideways),
            MoveUtils::ClampLowerFirst(targetPosition.y, map.Min().y + down, map.Max().y - up), targetPosition.z};
}

void CameraClamp::LateTick()
{
    if (!_isAutoClampEnabled || !_bounds)
        return;
    Node& place = _camera->Transform();
    if (const Vector3 clamped = ClampCamera(place.Position()); clamped != place.Position())
        place.SetPosition(clamped);
}
}
