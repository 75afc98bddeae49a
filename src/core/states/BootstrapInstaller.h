#pragma once

#include "core/Prelude.h"

#include <memory>

namespace Vasker::Core
{
class IGameStateProvider;

/// Binds the start-up phases and the game's state machine, which starts when the container is initialised.
struct BootstrapInstaller
{
    struct Context
    {
        std::shared_ptr<IGameStateProvider> GameStateProvider;
    };

    static void InstallBindings(Container& container, const Context& context);
};
}
