#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the project's container.
struct DialoguesCommonInstaller
{
    static void InstallBindings(Container& container);
};
}
