#pragma once

#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// The game's states, and the ways between its scenes.
struct InfrastructureInstaller
{
    static void InstallBindings(Container& container);
};
}
