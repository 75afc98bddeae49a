/*
 * Declares the entry point that registers the season services with a container.
 */
#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
struct SeasonsInstaller
{
    static void InstallBindings(Container& container);
};
}
