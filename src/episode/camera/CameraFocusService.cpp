/*
 * Turns a box or a point into a camera position and an orthographic size, and drives both
 * together. The size comes from SizeAt, SizeToFit or the caller, and the position from the
 * settings for that size; the timed moves to a box also clamp it to the map beforehand. Every path
 * that zooms ends in MoveAndZoom, and the one other path only moves. No camera state is kept here:
 * the present position and size are read from the move and the zoom.
 */
#include "episode/camera/CameraFocusService.h"

#include "engine/Engine.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Log.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "episode/camera/MoveUtils.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Vasker::Episode
{
CameraFocusService::CameraFocusService(ICameraClamp& clamp, ICameraZoom& zoom, ICameraMove& move,
                                       const ICameraSettings& settings)
    : _clamp{clamp}, _zoom{zoom}, _move{move}, _settings{settings}
{
}

void CameraFocusService::CreateDebugSprite(const Bounds& bounds)
{
    static Ref<Node> shown;
    if (shown)
        shown->Destroy();
    shown = CurrentEngine().Scenes().Active().CreateNode("DebugBounds");

    const Ref<SpriteRenderer> square = shown->AddComponent<SpriteRenderer>();
    square->SetSprite(CurrentEngine().Assets().Resource<Sprite>("Square"));
    square->SetAlpha(0.5f);
    shown->SetPosition(bounds.Center);
    // The square is one unit wide.
    shown->SetLocalScale(bounds.Size());
    Log::Info("[Bounds CreateSprite Center: ({}, {}), Extents: ({}, {})", bounds.Center.x, bounds.Center.y,
              bounds.Extents.x, bounds.Extents.y);
}

void CameraFocusService::MoveAndZoomToFocusBoundsImmediately(const Bounds& bounds)
{
    MoveAndZoomImmediately(Vector2{bounds.Center}, SizeToFit(bounds));
}

Task<> CameraFocusService::MoveAndZoomToPosition(Vector2 position, float normalizedCameraSizeBetweenMinAndMax,
                                                 Seconds duration, CancellationToken token)
{
    const float size = SizeAt(normalizedCameraSizeBetweenMinAndMax);
    // The position is worked out for the size at the end of the flight, not for the present one.
    return MoveAndZoom(_settings.CalculateCameraPositionForTarget(position, size), size, duration, token);
}

Task<> CameraFocusService::MoveAndZoomToPositionWithSpeed(Vector2 targetPosition,
                                                          float normalizedCameraSizeBetweenMinAndMax,
                                                          float moveSpeedUnitsPerSecond, CancellationToken token,
                                                          Seconds minDuration, Seconds maxDuration)
{
    const float size = SizeAt(normalizedCameraSizeBetweenMinAndMax);
    const Vector2 place = _settings.CalculateCameraPositionForTarget(targetPosition, size);
    const float distance = glm::distance(_move.PositionCurrent(), place);
    // A speed of zero or less cannot be divided by, so it takes the shortest time. A distance of
    // 10 at 5 units per second needs 2 s, which the next line fits between the two limits.
    const Seconds needed = moveSpeedUnitsPerSecond > 0 ? Seconds{distance / moveSpeedUnitsPerSecond} : minDuration;
    return MoveAndZoom(place, size, MoveUtils::ClampLowerFirst(needed, minDuration, maxDuration), token);
}

Task<float> CameraFocusService::MoveAndZoomToFocusBounds(Bounds bounds, Seconds duration, CancellationToken token)
{
    const float size = SizeToFit(bounds);
    co_await MoveAndZoom(PlaceToShow(bounds, size, size), size, duration, token);
    co_return size;
}

void CameraFocusService::MoveAndZoomImmediately(Vector2 position, float newCamSize)
{
    // Clamped before it is used, so that the position is worked out for a size the camera can
    // really take.
    const float size = _zoom.ClampedValue(newCamSize);
    // Result is taken at once, without an await, so this relies on a move and a zoom of no length
    // being finished on return.
    MoveAndZoom(_settings.CalculateCameraPositionForTarget(position, size), size, 0s, {}).Result();
}

void CameraFocusService::UpdateCameraBoundsToFitRenderedArea(float newCamSize)
{
    UpdateCameraBounds(_settings.CalculateCameraBounds(_move.PositionCurrent(), newCamSize));
}

Task<float> CameraFocusService::MoveAndTryZoomOutToFocusBounds(Bounds bounds, Seconds duration)
{
    const float size = SizeToFit(bounds);
    const float current = _zoom.CurrentOrthographicSize();
    // The clamp needs the size at which the camera will end up, which is its own if that is
    // already larger. With 5 to fit and 8 now, the position is clamped for 8 and the camera only
    // moves; with 5 to fit and 3 now, it is clamped for 5 and the camera zooms out too.
    const Vector2 place = PlaceToShow(bounds, size, std::max(size, current));
    if (size > current)
        co_await MoveAndZoom(place, size, duration, {});
    else
        co_await _move.ForceMove(place, duration);
    co_return size;
}

float CameraFocusService::SizeAt(float normalized) const
{
    // The clamp keeps lerp from running past the ends: between sizes of 4 and 14, 0.3 gives 4 +
    // 0.3 * 10 = 7, and 1.5 gives 14.
    return std::lerp(_zoom.MinCameraSize(), _zoom.MaxCameraSize(), std::clamp(normalized, 0.0f, 1.0f));
}

float CameraFocusService::SizeToFit(const Bounds& bounds) const
{
    return _settings.ClampedCameraSizeToFitObjectWithSize(Vector2{bounds.Size()});
}

Vector2 CameraFocusService::PlaceToShow(const Bounds& bounds, float fittingSize, float cameraSize) const
{
    // The fitting size decides where the box sits in the view, and the camera's size how near the
    // map's edge it may stand. The z of 0 only makes up a Vector3 and is dropped again.
    const Vector2 place = _settings.CalculateCameraPositionForTarget(Vector2{bounds.Center}, fittingSize);
    return Vector2{_clamp.ClampCamera({place, 0}, cameraSize)};
}

Task<> CameraFocusService::MoveAndZoom(Vector2 cameraPosition, float size, Seconds duration,
                                       const CancellationToken& token)
{
    // The zoom starts first, so that an immediate move is clamped for the new size.
    Task<float> zoom = _zoom.ForceUpdateTargetZoomTask(size, duration, token);
    // Both parts are under way before anyone awaits them, so they run side by side, and the joined
    // task ends when both have.
    return WhenAll(std::move(zoom), _move.ForceMove(cameraPosition, duration, token));
}
}
