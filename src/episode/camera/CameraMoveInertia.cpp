#include "episode/camera/CameraMoveInertia.h"

#include "engine/animation/Tweens.h"
#include "engine/reactive/FirstValue.h"

#include <glm/geometric.hpp>

namespace Vasker::Episode
{
namespace
{
/// Of the remaining way, per frame: the step from rest of a critically damped spring whose smoothing time is a frame.
constexpr float FollowShare = 3.8f / 6.8f;

/// World units per pixel of a fling, before the settings' multiplier.
constexpr float FlingScale = 0.002f;

/// Pixels a second.
constexpr float RestSpeed = 0.01f;

/// The fingers of a pinch never lift together, and the last one must not fling the map.
constexpr Seconds PinchAftermath = 0.1s;

/// In world units.
constexpr float SwipeLengthSquared = 0.5f;
}

CameraMoveInertia::CameraMoveInertia(const ICamerasProvider& cameras, const ICameraSettings& settings,
                                     const ICameraClamp& clamp, const IMapIsTouchedProvider& map, const Input& input,
                                     const FrameLoop& frames)
    : _camera{cameras.MainCamera()}, _settings{settings}, _clamp{clamp}, _map{map}, _input{input}, _frames{frames}
{
}

Task<> CameraMoveInertia::ForceMove(Vector2 targetPosition, Seconds duration, CancellationToken token)
{
    Stop();
    _forcedMove.Clear();
    if (duration <= 0s)
        co_return MoveTo(targetPosition);

    Node& place = _camera->Transform();
    co_await TweenPosition(place, {targetPosition, place.Position().z}, duration).Within(_forcedMove).PlayAsync(token);
}

void CameraMoveInertia::SetLocked(bool isLocked)
{
    Stop();
    _isLocked = isLocked;
}

void CameraMoveInertia::LateTick()
{
    if (_isLocked || _forcedMove.HasRunning())
        return;

    const Pointer& pointer = _input.Primary();
    if (!_map.IsMapTouched())
    {
        Release(pointer);
        Coast();
    }
    else if (_input.TouchCount() > 1)
    {
        Stop();
        _lastMultiTouch = _frames.Time();
    }
    else if (pointer.IsHeld)
        Follow(pointer);
}

void CameraMoveInertia::Follow(const Pointer& pointer)
{
    if (!_drag || _drag->PointerId != pointer.Id || pointer.WentDown)
    {
        Stop();
        _drag = Drag{.PointerId = pointer.Id, .TouchOrigin = pointer.Position, .CameraOrigin = PositionCurrent()};
        return;
    }

    TrackSpeed(pointer);
    const Vector2 way = _camera->WorldToScreenMap().Inverse().ApplyToVector(pointer.Position - _drag->TouchOrigin);
    const Vector2 target = Clamped(_drag->CameraOrigin - way);
    MoveTo(PositionCurrent() + (target - PositionCurrent()) * FollowShare);
    if (glm::dot(way, way) > SwipeLengthSquared)
        _swiped.OnNext();
}

void CameraMoveInertia::TrackSpeed(const Pointer& pointer)
{
    if (!_lastMultiTouch || _frames.Time() - *_lastMultiTouch > PinchAftermath)
        _drag->Speed.Add(pointer.Delta, Seconds{_frames.DeltaTime(TimeKind::Real)});
}

void CameraMoveInertia::Release(const Pointer& pointer)
{
    // A hold that was taken from the player, by a loss of focus or the end of the episode, flings nothing.
    if (_drag && pointer.WentUp && !pointer.IsCancelled)
    {
        TrackSpeed(pointer);
        _flingVelocity = _drag->Speed.Velocity();
    }
    _drag.reset();
}

void CameraMoveInertia::Coast()
{
    if (glm::length(_flingVelocity) < RestSpeed)
        return;
    MoveTo(PositionCurrent() - _flingVelocity * (_frames.DeltaTime() * _settings.InertiaMultiplier() * FlingScale));
    _flingVelocity *= _settings.InertiaDecayRate();
}

void CameraMoveInertia::Stop()
{
    _drag.reset();
    _flingVelocity = {};
}

Vector2 CameraMoveInertia::Clamped(Vector2 position) const
{
    return Vector2{_clamp.ClampCamera({position, 0})};
}

void CameraMoveInertia::MoveTo(Vector2 position)
{
    _camera->Transform().SetPosition(Clamped(position));
}

Task<> CameraMoveExtensions::WaitForSwipeAsync(const ICameraMove& cameraMove, CancellationToken token)
{
    return WaitForSwipesAsync(cameraMove, 1, std::move(token));
}

Task<> CameraMoveExtensions::WaitForSwipesAsync(const ICameraMove& cameraMove, int swipeCount, CancellationToken token)
{
    if (swipeCount > 0)
        co_await FirstValue(cameraMove.Swiped().Skip(swipeCount - 1), token);
}
}
