/*
 * Finds a row's cells by lower-cased key, and so relies on column names being stored in lower
 * case.
 */
#include "data/import/SpreadSheetValues.h"

#include "core/errors/Errors.h"

#include <fmt/core.h>

#include <cctype>

namespace Vasker::Data
{
const Cell* ISpreadSheetValues::Find(std::string_view key) const
{
    std::string column{key};
    // Takes unsigned char because tolower is undefined for negative values.
    std::ranges::transform(column, column.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto found = Cells().find(column);
    return found != Cells().end() ? &found->second : nullptr;
}

void ISpreadSheetValues::FailToGet(std::string_view key, const std::type_info& type) const
{
    // Looks again to tell a missing column from a cell that did not convert, which includes an
    // empty one.
    const Cell* cell = Find(key);
    if (!cell)
        throw KeyNotFound{fmt::format("The row has no column '{}'.", key)};
    throw InvalidCast{fmt::format("Cant convert value {} with key {} in {} ", TextOf(*cell), key, TypeName(type))};
}
}
