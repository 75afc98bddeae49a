/*
 * Runs the type's stored reader, turning a missing reader or a JsonError into an empty result.
 */
#include "data/import/CellType.h"

namespace Vasker::Data
{
std::any CellType::TryRead(const Json& json) const
{
    try
    {
        return _read ? _read(json) : std::any{};
    }
    catch (const JsonError&)
    {
        return {};
    }
}
}
