#pragma once

#include "engine/base/Bounds.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/camera/IScreenNonCameraPanelsPercentageProvider.h"
#include "episode/camera/MapSizeProvider.h"

namespace Vasker::Episode
{
/// How the field's camera feels, and how it fits the screen and the HUD as they are now. A camera's size is half the
/// height of its view, in world units.
class ICameraSettings
{
public:
    virtual ~ICameraSettings() = default;

    /// Size per pixel that a pinch opens or closes.
    virtual float ZoomLerpSpeed() const = 0;
    virtual void SetZoomLerpSpeed(float speed) = 0;

    virtual float MinCameraSize() const = 0;
    virtual float MaxCameraSize() const = 0;

    /// How far a fling carries.
    virtual float InertiaMultiplier() const = 0;
    virtual void SetInertiaMultiplier(float multiplier) = 0;

    /// The share of a fling's speed that is left after a frame.
    virtual float InertiaDecayRate() const = 0;
    virtual void SetInertiaDecayRate(float rate) = 0;

    virtual float MaxCameraSizeByWidth() const = 0;

    /// At which the object fits between the screen's sides and between the panels.
    virtual float CameraSizeToFitObjectWithSize(Vector2 objectSize) const = 0;
    virtual float ClampedCameraSizeToFitObjectWithSize(Vector2 objectSize) const = 0;

    /// Where the camera stands to show the target in the middle of what the bottom panel leaves.
    virtual Vector2 CalculateCameraPositionForTarget(Vector2 targetPosition, float cameraOrthographicSize) const = 0;

    /// What such a camera shows above the bottom panel.
    virtual Bounds CalculateCameraBounds(Vector2 cameraPosition, float cameraOrthographicSize) const = 0;
};

class CameraSettings final : public ICameraSettings
{
public:
    CameraSettings(const IScreenNonCameraPanelsPercentageProvider& panels, const IMapSizeProvider& map,
                   const ICamerasProvider& cameras);

    float ZoomLerpSpeed() const override { return _zoomLerpSpeed; }
    void SetZoomLerpSpeed(float speed) override { _zoomLerpSpeed = speed; }
    float MinCameraSize() const override;
    float MaxCameraSize() const override;
    float InertiaMultiplier() const override { return _inertiaMultiplier; }
    void SetInertiaMultiplier(float multiplier) override { _inertiaMultiplier = multiplier; }
    float InertiaDecayRate() const override { return _inertiaDecayRate; }
    void SetInertiaDecayRate(float rate) override { _inertiaDecayRate = rate; }
    float MaxCameraSizeByWidth() const override;
    float MaxCameraSizeByHeight() const;
    float CameraSizeToFitObjectWithSize(Vector2 objectSize) const override;
    float ClampedCameraSizeToFitObjectWithSize(Vector2 objectSize) const override;
    Vector2 CalculateCameraPositionForTarget(Vector2 targetPosition, float cameraOrthographicSize) const override;
    Bounds CalculateCameraBounds(Vector2 cameraPosition, float cameraOrthographicSize) const override;

private:
    float SizeToFitWidth(float width) const;
    float SizeToFitHeight(float height) const;

    const IScreenNonCameraPanelsPercentageProvider& _panels;
    const IMapSizeProvider& _map;
    Ref<Camera> _camera;
    float _zoomLerpSpeed = 0.015f;
    float _inertiaMultiplier = 4;
    float _inertiaDecayRate = 0.95f;
};
}
