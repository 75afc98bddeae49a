#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// For the project's container: what turns a template and the saved game into an episode's model.
struct GameCoreInstallerCommon
{
    static void InstallBindings(Container& container);
};

/// For the game scene's container: the episode's view, its items, producers and hints. They need an IGoalProvider and
/// an ISceneCancellationTokenProvider there.
struct GameCoreInstallerGameScene
{
    static void InstallBindings(Container& container);
};
}
