/*
 * Registers the coin button's component and switches to the shop tab when it is executed.
 */
#include "lobby/navigation/ButtonCoinsLobby.h"

#include "engine/scene/TypeRegistry.h"

namespace Vasker::Lobby
{
namespace
{
const Registered<ButtonCoinsLobby> Registration;
}

void ButtonCoinsLobby::Execute()
{
    _tabs->ForceActivateTab(LobbyFeatureType::Shop);
}
}
