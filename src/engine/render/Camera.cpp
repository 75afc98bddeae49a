/*
 * Finds a scene's main camera and maps points between world, screen and viewport. The mappings
 * rest on WorldToScreenMap, which joins the node's place and the camera's size with the viewer's
 * screen, and the way back applies its inverse. Moves, switches and, while running, changes of
 * size are reported to the engine's viewer.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
const Registered<Camera> Registration;

/// Keeps the way from the screen back to the world open.
constexpr float SmallestSize = 1e-3f;

Viewer& TheViewer()
{
    return CurrentEngine().Rendering().Viewing();
}
}

Ref<Camera> Camera::MainOf(const Scene& scene)
{
    for (const auto& root : scene.Roots())
    {
        for (const Ref<Camera>& camera : root->GetComponentsInChildren<Camera>())
        {
            if (root->IsActive() && camera->IsEnabled())
                return camera;
        }
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size)
{
    // Zero, a negative size and NaN become 0.001. NaN does because the comparison fails and
    // std::max then gives its first argument, so the order of the two matters.
    _orthographicSize = std::max(SmallestSize, size);
    if (IsRunning())
        TheViewer().NoteCameraMoved();
}

float Camera::Aspect() const
{
    const Vector2 screen = TheViewer().ScreenSize();
    return screen.x / screen.y;
}

Rect Camera::View() const
{
    return {ViewportToWorld({0, 0}), ViewportToWorld({1, 1})};
}

Vector2 Camera::WorldToScreen(Vector2 point) const
{
    return WorldToScreenMap().Apply(point);
}

Vector2 Camera::ScreenToWorld(Vector2 point) const
{
    return WorldToScreenMap().Inverse().Apply(point);
}

Vector2 Camera::WorldToViewport(Vector2 point) const
{
    return WorldToScreen(point) / TheViewer().ScreenSize();
}

Vector2 Camera::ViewportToWorld(Vector2 point) const
{
    return ScreenToWorld(point * TheViewer().ScreenSize());
}

Affine Camera::WorldToScreenMap() const
{
    // Takes just the origin of the node's transform, which is why its turn and scale have no
    // effect.
    return TheViewer().WorldToScreenMap(Transform().LocalToWorld().Origin, _orthographicSize);
}

void Camera::DeclareFields(FieldList& fields)
{
    fields.Add("orthographicSize", _orthographicSize).Add("clearColor", _clearColor);
}

void Camera::OnEnable()
{
    Transform().WatchMoves();
    TheViewer().NoteCameraSwitched();
}

void Camera::OnDisable()
{
    TheViewer().NoteCameraSwitched();
}

void Camera::OnMoved()
{
    TheViewer().NoteCameraMoved();
}
}
