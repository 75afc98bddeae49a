/*
 * Registers ItemData as a sheet and declares its JSON members.
 */
#include "data/episodes/ItemData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<ItemData> Registration{
    "HiddenObjectGame.GameCoreData.ItemData", "Vasker.Data", {.SheetName = "Items"}};
}

void ItemData::DeclareMembers(JsonMembers& members)
{
    // Without this call, the members that SheetData declares would be left out.
    SheetData::DeclareMembers(members);
    members.Add("ItemName", _itemName);
}
}
