#pragma once

#include "core/messages/MessageReceiver.h"
#include "engine/di/SceneContainers.h"
#include "shell/scenes/SceneMessages.h"
#include "windows/root/UIRootFactory.h"

namespace Vasker::Shell
{
/// Gives the windows' canvas, which outlives the scenes, the camera of each scene that is entered.
class ScenesCanvasCameraSetup final : public MessageReceiver<IMessageNewSceneStateEntered>
{
public:
    ScenesCanvasCameraSetup(IMessageBrokerService& broker, const SceneContainers& containers, IUIRootFactory& uiRoot)
        : MessageReceiver{broker}, _containers{containers}, _uiRoot{uiRoot}
    {
    }

private:
    void OnReceive(const IMessageNewSceneStateEntered& message) override;

    const SceneContainers& _containers;
    IUIRootFactory& _uiRoot;
};
}
