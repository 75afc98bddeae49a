/*
 * Declares the entry point that registers the local switches with a container.
 */
#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
struct LocalSettingsInstaller
{
    static void InstallBindings(Container& container);
};
}
