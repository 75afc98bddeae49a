#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
/// Needs the saved document, into which it puts the starting balances once the installers have run.
struct RewardsInstaller
{
    static void InstallBindings(Container& container);
};
}
