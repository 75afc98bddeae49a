/*
 * Declares the entry points that put the camera services into a container: one takes a scene's two
 * cameras and its two providers as a payload, the other needs the container alone.
 */
#pragma once

#include "engine/render/Camera.h"
#include "episode/camera/IScreenNonCameraPanelsPercentageProvider.h"
#include "episode/camera/MapSizeProvider.h"

namespace Vasker::Episode
{
struct CameraInstallerPayload
{
    Ref<Camera> MainCamera;
    Ref<Camera> HudCamera;
    std::shared_ptr<IScreenNonCameraPanelsPercentageProvider> screenNonCameraPanelsPercentageProvider;
    std::shared_ptr<IMapSizeProvider> MapSizeProvider;
};

/// For a scene whose camera the player moves.
struct CameraInstallerConcreteScene
{
    static void InstallBindings(Container& container, const CameraInstallerPayload& payload);
};

struct CameraInstallerProjectContext
{
    static void InstallBindings(Container& container);
};
}
