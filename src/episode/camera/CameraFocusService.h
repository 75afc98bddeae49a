#pragma once

#include "episode/camera/CameraMoveInertia.h"
#include "episode/camera/CameraZoom.h"

namespace Vasker::Episode
{
/// Takes the camera to show something in the middle of the field above the bottom panel, as far as the map allows.
/// A normalised size runs from 0, the closest, to 1, the furthest. A move lasts only as long as its task.
class ICameraFocusService
{
public:
    virtual ~ICameraFocusService() = default;

    virtual void MoveAndZoomToFocusBoundsImmediately(const Bounds& bounds) = 0;
    virtual Task<> MoveAndZoomToPosition(Vector2 position, float normalizedCameraSizeBetweenMinAndMax, Seconds duration,
                                         CancellationToken token = {}) = 0;

    /// Without a speed it takes `minDuration`.
    virtual Task<> MoveAndZoomToPositionWithSpeed(Vector2 targetPosition, float normalizedCameraSizeBetweenMinAndMax,
                                                  float moveSpeedUnitsPerSecond, CancellationToken token,
                                                  Seconds minDuration, Seconds maxDuration) = 0;

    /// Gives the size that fits the box.
    virtual Task<float> MoveAndZoomToFocusBounds(Bounds bounds, Seconds duration, CancellationToken token = {}) = 0;
    virtual void MoveAndZoomImmediately(Vector2 position, float newCamSize) = 0;

    /// Makes the map what a camera of that size would show from here.
    virtual void UpdateCameraBoundsToFitRenderedArea(float newCamSize) = 0;
    virtual void UpdateCameraBounds(const Bounds& bounds) = 0;

    /// Never zooms in. Gives the size that fits the box all the same.
    virtual Task<float> MoveAndTryZoomOutToFocusBounds(Bounds bounds, Seconds duration) = 0;
};

class CameraFocusService final : public ICameraFocusService
{
public:
    CameraFocusService(ICameraClamp& clamp, ICameraZoom& zoom, ICameraMove& move, const ICameraSettings& settings);

    /// A debugging aid: tints the box in the active scene, in place of the one tinted before.
    static void CreateDebugSprite(const Bounds& bounds);

    void MoveAndZoomToFocusBoundsImmediately(const Bounds& bounds) override;
    Task<> MoveAndZoomToPosition(Vector2 position, float normalizedCameraSizeBetweenMinAndMax, Seconds duration,
                                 CancellationToken token) override;
    Task<> MoveAndZoomToPositionWithSpeed(Vector2 targetPosition, float normalizedCameraSizeBetweenMinAndMax,
                                          float moveSpeedUnitsPerSecond, CancellationToken token, Seconds minDuration,
                                          Seconds maxDuration) override;
    Task<float> MoveAndZoomToFocusBounds(Bounds bounds, Seconds duration, CancellationToken token) override;
    void MoveAndZoomImmediately(Vector2 position, float newCamSize) override;
    void UpdateCameraBoundsToFitRenderedArea(float newCamSize) override;
    void UpdateCameraBounds(const Bounds& bounds) override { _clamp.SetBounds(bounds); }
    Task<float> MoveAndTryZoomOutToFocusBounds(Bounds bounds, Seconds duration) override;

private:
    float SizeAt(float normalized) const;
    float SizeToFit(const Bounds& bounds) const;
    Vector2 PlaceToShow(const Bounds& bounds, float fittingSize, float cameraSize) const;
    Task<> MoveAndZoom(Vector2 cameraPosition, float size, Seconds duration, const CancellationToken& token);

    ICameraClamp& _clamp;
    ICameraZoom& _zoom;
    ICameraMove& _move;
    const ICameraSettings& _settings;
};
}
