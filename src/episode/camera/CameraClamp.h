#pragma once

#include "engine/base/Bounds.h"
#include "engine/di/Lifecycle.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/camera/IScreenNonCameraPanelsPercentageProvider.h"
#include "episode/camera/MapSizeProvider.h"

namespace Vasker::Episode
{
/// Keeps what is seen between the HUD's panels inside the map. What lies under the panels may reach beyond it.
class ICameraClamp
{
public:
    virtual ~ICameraClamp() = default;

    /// The map's, which also gives it its size. Until the first call the camera is left alone.
    virtual void SetBounds(const Bounds& bounds) = 0;

    /// The nearest place at which the camera may stand, at its present size or at another.
    virtual Vector3 ClampCamera(Vector3 targetPosition) const = 0;
    virtual Vector3 ClampCamera(Vector3 targetPosition, float orthographicSizeDesired) const = 0;

    virtual void SetAutoClampEnabled(bool isEnabled) = 0;
};

class CameraClamp final : public ICameraClamp, public ILateTickable
{
public:
    CameraClamp(const ICamerasProvider& cameras, const IScreenNonCameraPanelsPercentageProvider& panels,
                IMapSizeProvider& map);

    void SetBounds(const Bounds& bounds) override;
    Vector3 ClampCamera(Vector3 targetPosition) const override;
    Vector3 ClampCamera(Vector3 targetPosition, float orthographicSizeDesired) const override;
    void SetAutoClampEnabled(bool isEnabled) override { _isAutoClampEnabled = isEnabled; }
    void LateTick() override;

private:
    Ref<Camera> _camera;
    const IScreenNonCameraPanelsPercentageProvider& _panels;
    IMapSizeProvider& _map;
    std::optional<Bounds> _bounds;
    bool _isAutoClampEnabled = true;
};
}
