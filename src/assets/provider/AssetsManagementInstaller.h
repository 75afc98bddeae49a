#pragma once

#include "assets/provider/AssetsManagementSettings.h"

namespace Vasker::Assets
{
/// Its services need those of ContentDownloaderInstaller and LoggerInstaller.
struct AssetsManagementInstaller
{
    static void InstallBindings(Container& container, AssetsManagementSettings settings);
};
}
