/*
 * Names a valuable by visiting whichever enumeration the variant holds.
 */
#include "data/valuables/ValuableTypes.h"

#include "engine/base/EnumNames.h"

namespace Vasker::Data
{
std::string_view KindName(ValuableKind kind)
{
    return std::visit([](auto member) { return NameOf(member); }, kind);
}
}
