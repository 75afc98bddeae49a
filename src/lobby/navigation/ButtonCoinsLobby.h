#pragma once

#include "core/views/ActionButton.h"
#include "engine/di/Injected.h"
#include "lobby/navigation/tabs/LobbyTabsController.h"

namespace Vasker::Lobby
{
/// Makes the coin counter lead to the shop.
class ButtonCoinsLobby final : public ActionButton
{
private:
    void Execute() override;

    Injected<ILobbyTabsController> _tabs{this};
};
}
