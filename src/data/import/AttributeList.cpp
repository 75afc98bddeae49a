/*
 * Appends the attributes of the registered sheets that a value is an instance of.
 */
#include "data/import/AttributeList.h"

#include "data/sheets/SheetType.h"

#include <algorithm>

namespace Vasker::Data
{
void AttributeList::AddSheetsOf(const ISheetValue& value)
{
    std::vector<const SheetType*> sheets = SheetType::All();
    std::erase_if(sheets, [&](const SheetType* sheet) { return !sheet->IsInstance(value); });
    // Moves the sheet of the value's own class ahead of those of its bases, because First returns
    // the earliest match.
    std::ranges::stable_partition(sheets, [&](const SheetType* sheet) { return sheet->Info() == typeid(value); });

    for (const SheetType* sheet : sheets)
        _attributes.insert(_attributes.end(), sheet->Attributes().begin(), sheet->Attributes().end());
}
}
