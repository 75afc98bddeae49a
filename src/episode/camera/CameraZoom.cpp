/*
 * Sets the camera's orthographic size once per tick from the wheel or a two-finger pinch, or from
 * a forced tween that shuts the player out while it runs. The wheel only moves a target, and the
 * size glides after it; a pinch, a reset and a forced change set size and target together.
 * Whatever changes the size without the wheel must bring the target along, or the next glide would
 * pull the camera back to an old size.
 */
#include "episode/camera/CameraZoom.h"

#include "engine/animation/Tweens.h"
#include "engine/input/PointerDelivery.h"
#include "engine/reactive/FirstValue.h"
#include "engine/render/Renderer.h"
#include "episode/camera/MoveUtils.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vasker::Episode
{
namespace
{
/// Size per unit of the wheel's axis.
constexpr float WheelFactor = 3;

/// The share of the remaining way, per second.
constexpr float GlideRate = 10;

constexpr float GestureThreshold = 0.02f;

// Decides only what is reported as a zoom; smaller differences still change the size.
bool IsGesture(float difference)
{
    return std::abs(difference) > GestureThreshold;
}

bool IsHeldFinger(const Pointer& pointer)
{
    return pointer.IsHeld && !pointer.IsMouse();
}
}

CameraZoom::CameraZoom(const ICamerasProvider& cameras, const ICameraSettings& settings,
                       const IMapIsTouchedProvider& map, const Input& input, const FrameLoop& frames,
                       Renderer& renderer)
    : _camera{cameras.MainCamera()}, _settings{settings}, _map{map}, _input{input}, _frames{frames},
      _renderer{renderer}, _initialSize{_camera->OrthographicSize()}, _targetSize{_initialSize}
{
}

float CameraZoom::ClampedValue(float cameraSize) const
{
    return MoveUtils::ClampLowerFirst(cameraSize, MinCameraSize(), MaxCameraSize());
}

std::optional<float> CameraZoom::IsZoom() const
{
    const float difference = MoveUtils::CanUseDesktopMouse(_input) ? _input.Axis(MouseScrollWheel) : PinchDifference();
    return IsGesture(difference) ? std::optional{difference} : std::nullopt;
}

Task<float> CameraZoom::ForceUpdateTargetZoomTask(float targetOrthographicSize, Seconds duration,
                                                  CancellationToken token)
{
    const float size = ClampedValue(targetOrthographicSize);
    if (duration <= 0s)
    {
        JumpTo(size);
        co_return size;
    }

    // Ends an earlier forced zoom and drops what is left of a glide, without changing the size.
    JumpTo(CurrentOrthographicSize());
    co_await TweenOrthographicSize(*_camera, size, duration)
        .OnUpdate([this] { _targetSize = CurrentOrthographicSize(); })
        .Within(_forcedZoom)
        .PlayAsync(token);
    // The clamped goal, not a reading of the camera, which may be elsewhere if a later call took
    // over.
    co_return size;
}

void CameraZoom::Tick()
{
    // Keeps a glide that was cut off from resuming once the player has control again.
    if (_isLocked || _forcedZoom.HasRunning())
        _targetSize = CurrentOrthographicSize();
    else if (MoveUtils::CanUseDesktopMouse(_input))
        ZoomByWheel();
    else
        ZoomByPinch();
}

float CameraZoom::PinchDifference() const
{
    if (_input.TouchCount() != 2)
        return 0;
    const std::span<const Pointer> pointers = _input.Pointers();
    const auto first = std::ranges::find_if(pointers, IsHeldFinger);
    const auto second = std::find_if(first + 1, pointers.end(), IsHeldFinger);

    const Vector2 gap = first->Position - second->Position;
    // Taking back both deltas gives the last frame's gap. On one axis, fingers now at 10 and 0
    // that moved by 2 and -1 were 7 apart, so the result is 3; closing fingers give a negative
    // one.
    return glm::length(gap) - glm::length(gap - first->Delta + second->Delta);
}

/// Over a scroll view, such as the goals, the wheel scrolls that instead.
bool CameraZoom::IsWheelTaken() const
{
    return NearestWith<IScrollHandler>(_renderer.TopNodeAt(_input.Primary().Position).Get()) != nullptr;
}

void CameraZoom::ZoomByWheel()
{
    const float wheel = _input.Axis(MouseScrollWheel);
    // The scene is searched for a scroll view only in frames in which the wheel turns.
    const float difference = wheel != 0 && !IsWheelTaken() ? wheel : 0;
    // The target is clamped too, so turns beyond a limit don't pile up and delay the way back. A
    // wheel of 0.1 takes 0.3 off it.
    _targetSize = ClampedValue(_targetSize - difference * WheelFactor);
    // A frame of 0.02 s covers 0.2 of the remaining way. The cap lets a frame longer than 0.1 s
    // land on the target instead of overshooting.
    const float share = std::min(_frames.DeltaTime() * GlideRate, 1.0f);
    SetSize(ClampedValue(std::lerp(CurrentOrthographicSize(), _targetSize, share)));
    Report(difference);
}

void CameraZoom::ZoomByPinch()
{
    const float difference = _map.IsMapTouched() || !_dependsOnMapTouch ? PinchDifference() : 0;
    // Runs without a pinch as well, which brings the size back inside limits that have moved. At a
    // speed of 0.015, opening by 40 pixels takes 0.6 off the size.
    JumpTo(ClampedValue(CurrentOrthographicSize() - difference * _settings.ZoomLerpSpeed()));
    Report(difference);
}

void CameraZoom::Report(float difference)
{
    // Judged by the input, so zooming against a limit still counts.
    if (IsGesture(difference))
        _userZoomed.OnNext();
}

void CameraZoom::JumpTo(float size)
{
    // Must come first, or a running tween would overwrite the new size.
    _forcedZoom.Clear();
    _targetSize = size;
    SetSize(size);
}

void CameraZoom::SetSize(float size)
{
    // Every canvas follows the camera, so one at rest must not stir them.
    if (size != CurrentOrthographicSize())
        _camera->SetOrthographicSize(size);
}

Task<> CameraZoomExtensions::WaitForUserZoomAsync(const ICameraZoom& cameraZoom, CancellationToken token)
{
    return WaitForUserZoomsAsync(cameraZoom, 1, std::move(token));
}

Task<> CameraZoomExtensions::WaitForUserZoomsAsync(const ICameraZoom& cameraZoom, int zoomCount,
                                                   CancellationToken token)
{
    // Counts frames with a zoom, not whole gestures: 3 skips two and ends on the third. With 0 or
    // less it ends at once.
    if (zoomCount > 0)
        co_await FirstValue(cameraZoom.UserZoomed().Skip(zoomCount - 1), token);
}
}
