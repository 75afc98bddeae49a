#pragma once

#include "core/Prelude.h"

namespace Vasker::Engine
{
class Node;
}

namespace Vasker::Core
{
struct NetworkServicesInstaller
{
    static void InstallBindings(Container& container);
};

struct ServerTimeInstaller
{
    /// `root` gets the component that hears of the focus, so it must last as long as the container.
    static void InstallBindings(Container& container, Node& root);
};
}
