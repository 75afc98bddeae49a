/*
 * Composes the error text from the name of the table's row class and the given cause.
 */
#include "data/sheets/ISheetDataProvider.h"

#include "engine/base/TypeName.h"

#include <fmt/core.h>

namespace Vasker::Data
{
SheetNotLoaded::SheetNotLoaded(const std::type_info& sheetDataType, std::string_view cause)
    : std::runtime_error{fmt::format("The table {} is not loaded: {}", TypeName(sheetDataType), cause)}
{
}
}
