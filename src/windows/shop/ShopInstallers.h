/*
 * Two stateless installers, so that the setup of offer views can be bound alone.
 */
#pragma once

#include "engine/di/Container.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
struct ShopInstaller
{
    static void InstallBindings(Container& container);
};

struct ShopContentCommonInstaller
{
    static void InstallBindings(Container& container);
};
}
