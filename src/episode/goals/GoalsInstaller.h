/*
 * Declares separate installers for the goals panel and the name bubbles.
 */
#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
struct GoalsInstaller
{
    static void InstallBindings(Container& container);
};

struct ItemNameBubblesInstaller
{
    static void InstallBindings(Container& container);
};
}
