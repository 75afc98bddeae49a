/*
 * Declares the call that adds the wrong-tap markers to a container.
 */
#pragma once

#include "episode/Prelude.h"

namespace Vasker::Episode
{
struct WrongMarkerInstaller
{
    static void InstallBindings(Container& container);
};
}
