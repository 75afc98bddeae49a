#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the project's container.
struct ClusterArtInstaller
{
    static void InstallBindings(Container& container);
};
}
