/*
 * Declares the receiver that sets the HUD's buttons at each screen selection, with no state of its
 * own.
 */
#pragma once

#include "core/messages/MessageReceiver.h"
#include "lobby/navigation/LobbyHudFacade.h"
#include "lobby/navigation/screens/MessageLobbyScreenSelected.h"

namespace Vasker::Lobby
{
/// Shows the HUD's buttons that belong to the open screen.
class LobbyHudController final : public MessageReceiver<MessageLobbyScreenSelected>
{
public:
    LobbyHudController(IMessageBrokerService& broker, const ILobbyHudFacade& hud) : MessageReceiver{broker}, _hud{hud}
    {
    }

private:
    void OnReceive(const MessageLobbyScreenSelected& message) override;

    // Must outlive the controller. Being const does not stop it from switching the buttons, as the
    // facade returns mutable nodes.
    const ILobbyHudFacade& _hud;
};
}
