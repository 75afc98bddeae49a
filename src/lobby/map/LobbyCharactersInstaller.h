#pragma once

#include "engine/di/Container.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// The characters on the map, for the lobby's container.
struct LobbyCharactersInstaller
{
    static void InstallBindings(Container& container);
};
}
