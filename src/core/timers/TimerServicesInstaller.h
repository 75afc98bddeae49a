#pragma once

#include "core/Prelude.h"

namespace Vasker::Core
{
struct TimerServicesInstaller
{
    static void InstallBindings(Container& container);

    /// A service alone, for a container whose parent has the rest.
    static void InstallTimerService(Container& container);
};
}
