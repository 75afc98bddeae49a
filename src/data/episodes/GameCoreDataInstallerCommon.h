/*
 * Declares a static function that puts bindings into the caller's container.
 */
#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
struct GameCoreDataInstallerCommon
{
    static void InstallBindings(Container& container);
};
}
