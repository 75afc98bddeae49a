/*
 * Only the ID or the IDs go through JSON; Data() finds the rows from them.
 */
#include "data/import/SheetDataReference.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void SheetDataReference<>::DeclareMembers(JsonMembers& members)
{
    members.Add("ID", _id);
}

void SheetDataReferences<>::DeclareMembers(JsonMembers& members)
{
    members.Add("IDs", _ids);
}
}
