/*
 * Offers the bindings of the daily reset as one static call.
 */
#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
struct RewardsTimerServicesInstaller
{
    static void InstallBindings(Container& container);
};
}
