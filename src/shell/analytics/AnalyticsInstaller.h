/*
 * Installs analytics; AnalyticsInstaller runs the other installer itself, so calling it is enough.
 */
#pragma once

#include "shell/Prelude.h"

namespace Vasker::Shell
{
struct OrvaneSenderInstaller
{
    static void InstallBindings(Container& container);
};

struct AnalyticsInstaller
{
    static void InstallBindings(Container& container);
};
}
