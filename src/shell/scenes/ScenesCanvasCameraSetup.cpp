/*
 * Answers each scene's entry by passing its main camera to the canvas found under the windows'
 * root.
 */
#include "shell/scenes/ScenesCanvasCameraSetup.h"

#include "engine/ui/Canvas.h"
#include "episode/camera/CamerasProvider.h"

namespace Vasker::Shell
{
void ScenesCanvasCameraSetup::OnReceive(const IMessageNewSceneStateEntered&)
{
    // Resolved for each message, because the active container changes with the scene.
    const ICamerasProvider& cameras = _containers.Active().Resolve<ICamerasProvider>();
    _uiRoot.UIRoot()->GetComponentInChildren<Canvas>()->SetWorldCamera(cameras.MainCamera());
}
}
