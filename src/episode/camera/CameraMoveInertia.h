#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/async/Task.h"
#include "engine/input/VelocityTracker.h"
#include "engine/scene/Node.h"
#include "episode/camera/CameraClamp.h"
#include "episode/camera/CameraSettings.h"
#include "episode/camera/MapIsTouchedProvider.h"

namespace Vasker::Episode
{
/// The place of the field's camera, which the player changes by dragging and flinging the map.
class ICameraMove
{
public:
    virtual ~ICameraMove() = default;

    /// Without a duration it is clamped at once. The player has no say meanwhile. A later call takes over, and this
    /// one then ends early.
    virtual Task<> ForceMove(Vector2 targetPosition, Seconds duration, CancellationToken token = {}) = 0;

    /// Against the player only, and it stops a fling either way. Features share it through ICameraMoveAndZoomLocker.
    virtual void SetLocked(bool isLocked) = 0;

    virtual Vector2 PositionCurrent() const = 0;

    /// Comes in each frame in which a drag is well away from where it began.
    virtual Observable<> Swiped() const = 0;
};

class CameraMoveInertia final : public ICameraMove, public ILateTickable, public IDisposable
{
public:
    CameraMoveInertia(const ICamerasProvider& cameras, const ICameraSettings& settings, const ICameraClamp& clamp,
                      const IMapIsTouchedProvider& map, const Input& input, const FrameLoop& frames);

    Task<> ForceMove(Vector2 targetPosition, Seconds duration, CancellationToken token) override;
    void SetLocked(bool isLocked) override;
    Vector2 PositionCurrent() const override { return Vector2{_camera->Transform().Position()}; }
    Observable<> Swiped() const override { return _swiped.AsObservable(); }

    void LateTick() override;
    void Dispose() override { _forcedMove.Dispose(); }

private:
    /// One pointer's unbroken hold on the map. After anything has come between, a new one starts from where the
    /// pointer and the camera are by then, so the camera never jumps.
    struct Drag
    {
        int PointerId = 0;
        Vector2 TouchOrigin;
        Vector2 CameraOrigin;
        VelocityTracker Speed;
    };

    void Follow(const Pointer& pointer);
    void TrackSpeed(const Pointer& pointer);
    void Release(const Pointer& pointer);
    void Coast();
    void Stop();
    Vector2 Clamped(Vector2 position) const;
    void MoveTo(Vector2 position);

    Ref<Camera> _camera;
    const ICameraSettings& _settings;
    const ICameraClamp& _clamp;
    const IMapIsTouchedProvider& _map;
    const Input& _input;
    const FrameLoop& _frames;

    std::optional<Drag> _drag;

    /// Pixels a second, the way the pointer went; 0 without a fling.
    Vector2 _flingVelocity;
    std::optional<Seconds> _lastMultiTouch;
    bool _isLocked = false;
    Subject<> _swiped;
    CompositeDisposable _forcedMove;
};

inline namespace CameraMoveExtensions
{
Task<> WaitForSwipeAsync(const ICameraMove& cameraMove, CancellationToken token = {});
Task<> WaitForSwipesAsync(const ICameraMove& cameraMove, int swipeCount, CancellationToken token = {});
}
}
