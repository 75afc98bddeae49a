#pragma once

#include "lobby/Prelude.h"

namespace Vasker::Lobby
{
/// For the project's container.
struct DiaryInstaller
{
    static void InstallBindings(Container& container);
};
}
