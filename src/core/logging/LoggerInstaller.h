#pragma once

#include "core/Prelude.h"

namespace Vasker::Core
{
/// Binds one logger for each registered category.
struct LoggerInstaller
{
    static void InstallBindings(Container& container);
};
}
