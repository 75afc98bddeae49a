#pragma once

#include "data/Prelude.h"

namespace Vasker::Data
{
/// Binds an IOrderedSheetDataCollection for each registered table of ordered rows. None is built until it is asked for.
struct SheetDataOrderedInstaller
{
    static void InstallBindings(Container& container);
};
}
