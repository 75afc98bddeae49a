/*
 * Keeps a table's sheet attributes and picks the tables out of all known types.
 */
#include "data/sheets/SheetType.h"

namespace Vasker::Data
{
SheetType::SheetType(const std::type_info& info, std::string fullName, std::string module,
                     std::vector<SpreadSheetAttribute> attributes)
    : KnownType{info, std::move(fullName), std::move(module)}, _attributes{std::move(attributes)}
{
}

std::vector<const SheetType*> SheetType::All()
{
    std::vector<const SheetType*> sheets;
    for (const KnownType* type : KnownType::All())
    {
        // Strategies are registered as known types too, and the cast leaves them out.
        if (const auto* sheet = dynamic_cast<const SheetType*>(type))
            sheets.push_back(sheet);
    }
    return sheets;
}
}
