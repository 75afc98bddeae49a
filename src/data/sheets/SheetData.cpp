/*
 * Maps the ID that rows share to the JSON key "ID".
 */
#include "data/sheets/SheetData.h"

#include "engine/json/JsonMapping.h"

namespace Vasker::Data
{
void SheetData::DeclareMembers(JsonMembers& members)
{
    members.Add("ID", _id);
}
}
