#pragma once

#include "assets/Prelude.h"

namespace Vasker::Assets
{
/// Its services need those of AssetsManagementInstaller.
struct ContentDownloaderInstaller
{
    static void InstallBindings(Container& container);
};
}
