/*
 * Declares the static entry point that binds the boosters' classes.
 */
#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
struct BoostersGameInstaller
{
    static void InstallBindings(Container& container);
};
}
