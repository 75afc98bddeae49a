#pragma once

#include "core/Prelude.h"

namespace Vasker::Core
{
/// Binds the services that run start-up phases, and has each scene's container enter its participants there.
struct ExecutionServicesInstaller
{
    /// Participants are registered before any other service of their container is initialised.
    static constexpr int ExecutionOrder = -999;

    static void InstallBindings(Container& container);
};
}
