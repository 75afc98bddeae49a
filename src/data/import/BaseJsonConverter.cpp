/*
 * Parses a cell's text as JSON and passes the result to the target type's reader.
 */
#include "data/import/BaseJsonConverter.h"

#include "data/import/CellType.h"

namespace Vasker::Data
{
namespace
{
const auto Registration = ImportStrategyType::For<BaseJsonConverter>("GoogleSheets.BaseJsonConverter", "Vasker.Data");
}

std::any BaseJsonConverter::TryConvert(const CellType& type, const Cell& value) const
{
    try
    {
        return type.TryRead(Json::Parse(TextOf(value)));
    }
    catch (const JsonError&)
    {
        // Text that isn't JSON, such as plain words, counts as not converted and raises no error.
        return {};
    }
}
}
