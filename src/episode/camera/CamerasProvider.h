/*
 * Gives services a scene's main and HUD cameras through an interface that can be resolved from the
 * scene's container.
 */
#pragma once

#include "engine/render/Camera.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class ICamerasProvider
{
public:
    virtual ~ICamerasProvider() = default;

    /// Looks at the episode's field, or at the lobby's map.
    virtual Ref<Camera> MainCamera() const = 0;
    virtual Ref<Camera> HudCamera() const = 0;
};

// The pair is fixed at construction, and users such as CameraZoom keep the camera they got in
// their own constructor.
class CamerasProvider final : public ICamerasProvider
{
public:
    CamerasProvider(Ref<Camera> mainCamera, Ref<Camera> hudCamera)
        : _mainCamera{std::move(mainCamera)}, _hudCamera{std::move(hudCamera)}
    {
    }

    Ref<Camera> MainCamera() const override { return _mainCamera; }
    Ref<Camera> HudCamera() const override { return _hudCamera; }

private:
    Ref<Camera> _mainCamera;
    Ref<Camera> _hudCamera;
};
}
