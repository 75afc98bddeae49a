#pragma once

#include "shell/Prelude.h"

namespace Vasker::Shell
{
struct DevModeInstaller
{
    static void InstallBindings(Container& container);
};

/// The place for a developer's services that last as long as the game scene. There are none.
struct DevModeGameSceneInstaller
{
    static void InstallBindings(Container&) {}
};
}
