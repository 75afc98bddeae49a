/*
 * Declares the one entry point that installs the bindings for presenting rewards.
 */
#pragma once

#include "engine/di/Container.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
struct EffectsRewardsInstaller
{
    static void InstallBindings(Container& container);
};
}
