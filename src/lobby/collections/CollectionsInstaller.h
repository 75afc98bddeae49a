#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the project's container.
struct CollectionsInstaller
{
    static void InstallBindings(Container& container);
};
}
