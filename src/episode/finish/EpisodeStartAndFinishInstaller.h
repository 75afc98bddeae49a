#pragma once

#include "engine/di/Container.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// The two sequences that frame each episode of the game scene.
struct EpisodeStartAndFinishInstaller
{
    static void InstallBindings(Container& container);
};
}
