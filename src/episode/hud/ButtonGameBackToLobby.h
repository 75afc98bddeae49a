/*
 * A HUD button whose action, Execute, has the lobby launcher and the message broker injected to
 * work with.
 */
#pragma once

#include "core/messages/MessageBroker.h"
#include "core/views/ActionButton.h"
#include "engine/di/Injected.h"
#include "episode/ports/Launchers.h"

namespace Vasker::Episode
{
class ButtonGameBackToLobby final : public ActionButton
{
private:
    void Execute() override;

    Injected<ILobbyLauncher> _lobby{this};
    Injected<IMessageBrokerService> _broker{this};
};
}
