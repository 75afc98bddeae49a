/*
 * Switches the HUD's buttons by the selected screen: settings on Home only, coins on Home and
 * Collection.
 */
#include "lobby/navigation/LobbyHudController.h"

namespace Vasker::Lobby
{
void LobbyHudController::OnReceive(const MessageLobbyScreenSelected& message)
{
    const bool isHome = message.Feature == LobbyFeatureType::Home;
    _hud.SettingsButton().SetActive(isHome);
    _hud.CoinsButton().SetActive(isHome || message.Feature == LobbyFeatureType::Collection);
}
}
