#pragma once

#include "core/Prelude.h"

namespace Vasker::Core
{
struct MessageBrokerInstaller
{
    static void InstallBindings(Container& container);
};

struct MessageInstaller
{
    static void InstallBindings(Container& container);
};
}
