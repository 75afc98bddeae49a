/*
 * Declares the one call that registers the purchase classes.
 */
#pragma once

#include "engine/di/Container.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
struct PurchaseModelsInstaller
{
    static void InstallBindings(Container& container);
};
}
