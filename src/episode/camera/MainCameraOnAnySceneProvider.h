#pragma once

#include "engine/di/SceneContainers.h"
#include "episode/camera/CamerasProvider.h"

namespace Vasker::Episode
{
/// For services that outlive the scenes.
class IMainCameraOnAnySceneProvider
{
public:
    virtual ~IMainCameraOnAnySceneProvider() = default;

    /// The active scene's main camera; empty when that scene has no cameras provider.
    virtual Ref<Camera> MainCameraExists() const = 0;
};

class MainCameraOnAnySceneProvider final : public IMainCameraOnAnySceneProvider
{
public:
    explicit MainCameraOnAnySceneProvider(const SceneContainers& scenes) : _scenes{scenes} {}

    Ref<Camera> MainCameraExists() const override
    {
        const auto* cameras = _scenes.Active().TryResolve<ICamerasProvider>();
        return cameras ? cameras->MainCamera() : nullptr;
    }

private:
    const SceneContainers& _scenes;
};
}
