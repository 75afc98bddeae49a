/*
 * Sets up the camera services at two levels. The scene's installer takes the cameras, the map size
 * and the panels' shares from its payload and binds the services that work on them; the project's
 * binds only a provider of the main camera.
 */
#include "episode/camera/CameraInstallers.h"

#include "episode/camera/CameraFocusService.h"
#include "episode/camera/CameraMoveAndZoomLocker.h"
#include "episode/camera/MainCameraOnAnySceneProvider.h"

namespace Vasker::Episode
{
void CameraInstallerConcreteScene::InstallBindings(Container& container, const CameraInstallerPayload& payload)
{
    container.Bind<CameraSettings, ICameraSettings>();
    container.BindInstance<IMapSizeProvider>(payload.MapSizeProvider);
    // Built by hand, since its two cameras come from the payload, and bound as a finished
    // instance.
    container.BindInstance<CamerasProvider, ICamerasProvider>(
        std::make_shared<CamerasProvider>(payload.MainCamera, payload.HudCamera));
    container.BindInstance<IScreenNonCameraPanelsPercentageProvider>(payload.screenNonCameraPanelsPercentageProvider);

    // In this order, so that the clamp has the last word in every frame.
    container.Bind<CameraMoveInertia, ICameraMove>();
    container.Bind<CameraClamp, ICameraClamp>();

    container.Bind<CameraZoom, ICameraZoom>();
    container.Bind<CameraMoveAndZoomLocker, ICameraMoveAndZoomLocker>();
    container.Bind<CameraFocusService, ICameraFocusService>();
    container.Bind<MapIsTouchedProvider, IMapIsTouchedProvider>();
}

void CameraInstallerProjectContext::InstallBindings(Container& container)
{
    container.Bind<MainCameraOnAnySceneProvider, IMainCameraOnAnySceneProvider>();
}
}
