#pragma once

#include "engine/di/Container.h"
#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// The chapters' panels, for the lobby's container.
struct LobbySeasonsInstaller
{
    static void InstallBindings(Container& container);
};
}
