#pragma once

#include "shell/Prelude.h"

namespace Vasker::Shell
{
/// The audio service, which knows nothing of this game's events.
struct AudioCoreInstaller
{
    static void InstallBindings(Container& container);
};

/// That, and the sounds of the game's messages.
struct AudioInstaller
{
    static void InstallBindings(Container& container);
};
}
