#pragma once

#include "engine/di/Container.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the lobby's container, which must have an ILobbyHudFacade.
struct LobbyTabsWithScreensInstaller
{
    static void InstallBindings(Container& container);
};
}
