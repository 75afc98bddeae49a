/*
 * Works out camera sizes, positions and bounds from the visible map, the camera's aspect and the
 * shares of the screen that the panels hide. No result is cached, so a new map size or panel
 * height counts from the next call.
 */
#include "episode/camera/CameraSettings.h"

#include "episode/camera/MoveUtils.h"

namespace Vasker::Episode
{
namespace
{
constexpr float ClosestSize = 5;
}

CameraSettings::CameraSettings(const IScreenNonCameraPanelsPercentageProvider& panels, const IMapSizeProvider& map,
                               const ICamerasProvider& cameras)
    : _panels{panels}, _map{map}, _camera{cameras.MainCamera()}
{
}

float CameraSettings::MinCameraSize() const
{
    // On a map too small for ClosestSize the maximum wins, so the two limits never cross.
    return std::min(ClosestSize, MaxCameraSize());
}

float CameraSettings::MaxCameraSize() const
{
    return std::min(MaxCameraSizeByWidth(), MaxCameraSizeByHeight());
}

float CameraSettings::MaxCameraSizeByWidth() const
{
    return SizeToFitWidth(_map.MapSizeVisibleByCamera().x);
}

float CameraSettings::MaxCameraSizeByHeight() const
{
    return SizeToFitHeight(_map.MapSizeVisibleByCamera().y);
}

float CameraSettings::CameraSizeToFitObjectWithSize(Vector2 objectSize) const
{
    // The larger size fits both ways: at aspect 0.5 without panels, an object of 4 by 6 needs
    // max(4, 3) = 4.
    return std::max(SizeToFitWidth(objectSize.x), SizeToFitHeight(objectSize.y));
}

float CameraSettings::ClampedCameraSizeToFitObjectWithSize(Vector2 objectSize) const
{
    return MoveUtils::ClampLowerFirst(CameraSizeToFitObjectWithSize(objectSize), MinCameraSize(), MaxCameraSize());
}

Vector2 CameraSettings::CalculateCameraPositionForTarget(Vector2 targetPosition, float cameraOrthographicSize) const
{
    // The panel hides its share of a view twice the size high, so the middle of the rest lies
    // share * size above the camera. With size 10 and share 0.2 the camera stands 2 below the
    // target.
    return targetPosition - Vector2{0, _panels.BottomHudPanelWithUnsafeAreaHeightPercentage() * cameraOrthographicSize};
}

Bounds CameraSettings::CalculateCameraBounds(Vector2 cameraPosition, float cameraOrthographicSize) const
{
    Rect view = Rect::Around(cameraPosition, Vector2{_camera->Aspect(), 1} * (2 * cameraOrthographicSize));
    view.Min.y += view.Height() * _panels.BottomHudPanelWithUnsafeAreaHeightPercentage();
    return Bounds::Of(view);
}

float CameraSettings::SizeToFitWidth(float width) const
{
    return width / 2 / _camera->Aspect();
}

float CameraSettings::SizeToFitHeight(float height) const
{
    const float hidden =
        _panels.BottomHudPanelWithUnsafeAreaHeightPercentage() + _panels.TopHudPanelWithUnsafeAreaHeightPercentage();
    // The hidden share must stay below 1. A height of 12 with 0.25 hidden gives 8: the view is 16
    // high, and 12 of it is free.
    return height / 2 / (1 - hidden);
}
}
