/*
 * Offers a cell to the converters in order of priority until one gives a value; an empty cell
 * reaches none of them.
 */
#include "data/import/ObjectConvertStrategyProvider.h"

namespace Vasker::Data
{
std::any ObjectConvertStrategyProvider::Convert(const CellType& type, const Cell& value) const
{
    if (TextOf(value).empty())
        return {};

    for (const auto& converter : _converters.GetAllClassesFromAssembly())
    {
        if (std::any result = converter->TryConvert(type, value); result.has_value())
            return result;
    }
    return {};
}
}
