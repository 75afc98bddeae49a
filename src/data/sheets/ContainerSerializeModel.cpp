/*
 * Resolves a profile entry to its registered table, and derives the file name from the table's row
 * class.
 */
#include "data/sheets/ContainerSerializeModel.h"

#include "core/errors/Errors.h"
#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
const SheetType& ContainerSerializeModel::Sheet() const
{
    // A null type and a known class that is not a table, such as a strategy, both end in the
    // throw.
    const auto* sheet = dynamic_cast<const SheetType*>(SerializableType.Type());
    if (!sheet)
        throw KeyNotFound{"No table is registered with the name and module of \"" + SerializableType.FullName() + "\""};
    return *sheet;
}

std::string ContainerSerializeModel::FileName() const
{
    return TypeName(Sheet().Info());
}

void ContainerSerializeModel::DeclareMembers(JsonMembers& members)
{
    members.Add("SerializableType", SerializableType).Add("IsLoad", IsLoad);
}
}
