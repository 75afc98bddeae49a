#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/async/Task.h"
#include "engine/di/Lifecycle.h"
#include "episode/camera/CameraSettings.h"
#include "episode/camera/MapIsTouchedProvider.h"

namespace Vasker::Engine
{
class Renderer;
}

namespace Vasker::Episode
{
/// The size of the field's camera, which the player changes by the wheel or a pinch.
class ICameraZoom
{
public:
    virtual ~ICameraZoom() = default;

    virtual float InitialCameraSize() const = 0;
    virtual float MinCameraSize() const = 0;
    virtual float MaxCameraSize() const = 0;
    virtual float CurrentOrthographicSize() const = 0;

    /// Above 1 when it is closer than at the start.
    float CurrentZoomFactor() const { return InitialCameraSize() / CurrentOrthographicSize(); }
    virtual float ClampedValue(float cameraSize) const = 0;

    /// Comes in each frame in which the player zooms.
    virtual Observable<> UserZoomed() const = 0;

    /// This frame's gesture, whether or not it moves the camera: the wheel's axis, or the pixels that a pinch has
    /// opened. Absent when there is none to speak of.
    virtual std::optional<float> IsZoom() const = 0;

    /// Against the player only. Features share it through ICameraMoveAndZoomLocker.
    virtual void SetLocked(bool isLocked) = 0;

    /// Without it, a pinch zooms wherever the fingers have landed.
    virtual void SetDependOnMapTouchProvider(bool isDepend) = 0;

    virtual void ResetZoom() = 0;

    /// Gives the size after clamping. The player has no say meanwhile. A later call takes over, and this one then
    /// ends early.
    virtual Task<float> ForceUpdateTargetZoomTask(float targetOrthographicSize, Seconds duration,
                                                  CancellationToken token = {}) = 0;
};

class CameraZoom final : public ICameraZoom, public ITickable, public IDisposable
{
public:
    static constexpr std::string_view MouseScrollWheel = "Mouse ScrollWheel";

    CameraZoom(const ICamerasProvider& cameras, const ICameraSettings& settings, const IMapIsTouchedProvider& map,
               const Input& input, const FrameLoop& frames, Renderer& renderer);

    float InitialCameraSize() const override { return _initialSize; }
    float MinCameraSize() const override { return _settings.MinCameraSize(); }
    float MaxCameraSize() const override { return _settings.MaxCameraSize(); }
    float CurrentOrthographicSize() const override { return _camera->OrthographicSize(); }
    float ClampedValue(float cameraSize) const override;
    Observable<> UserZoomed() const override { return _userZoomed.AsObservable(); }
    std::optional<float> IsZoom() const override;
    void SetLocked(bool isLocked) override { _isLocked = isLocked; }
    void SetDependOnMapTouchProvider(bool isDepend) override { _dependsOnMapTouch = isDepend; }
    void ResetZoom() override { JumpTo(_initialSize); }
    Task<float> ForceUpdateTargetZoomTask(float targetOrthographicSize, Seconds duration,
                                          CancellationToken token) override;

    void Tick() override;
    void Dispose() override { _forcedZoom.Dispose(); }

private:
    float PinchDifference() const;
    bool IsWheelTaken() const;
    void ZoomByWheel();
    void ZoomByPinch();
    void Report(float difference);
    void JumpTo(float size);
    void SetSize(float size);

    Ref<Camera> _camera;
    const ICameraSettings& _settings;
    const IMapIsTouchedProvider& _map;
    const Input& _input;
    const FrameLoop& _frames;
    Renderer& _renderer;

    const float _initialSize;

    /// What the size glides towards after a turn of the wheel.
    float _targetSize;
    bool _dependsOnMapTouch = true;
    bool _isLocked = false;
    Subject<> _userZoomed;
    CompositeDisposable _forcedZoom;
};

inline namespace CameraZoomExtensions
{
Task<> WaitForUserZoomAsync(const ICameraZoom& cameraZoom, CancellationToken token = {});
Task<> WaitForUserZoomsAsync(const ICameraZoom& cameraZoom, int zoomCount, CancellationToken token = {});
}
}
