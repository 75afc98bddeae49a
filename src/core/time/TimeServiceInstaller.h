#pragma once

#include "core/Prelude.h"

namespace Vasker::Core
{
struct NetworkTimeInstaller
{
    static void InstallBindings(Container& container);
};

/// Needs ServerTimeInstaller in the same container, before or after it.
struct TimeServiceInstaller
{
    static void InstallBindings(Container& container);
};
}
