/*
 * Lets each registered table bind its ordered collection, so tables must be registered beforehand.
 */
#include "data/sheets/SheetDataOrderedInstaller.h"

#include "data/sheets/SheetType.h"

namespace Vasker::Data
{
void SheetDataOrderedInstaller::InstallBindings(Container& container)
{
    for (const SheetType* sheet : SheetType::All())
        sheet->BindOrderedCollection(container);
}
}
