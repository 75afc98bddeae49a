/*
 * Registers the CollectionItems sheet and reads the four members that a collection item adds to
 * those of the sheet base.
 */
#include "lobby/collections/CollectionItemData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Lobby
{
namespace
{
const RegisteredSheet<CollectionItemData> Registration{
    "Collections.Data.CollectionItemData", "Vasker.Lobby", {.SheetName = "CollectionItems"}};
}

void CollectionItemData::DeclareMembers(JsonMembers& members)
{
    // Without this call the members that the base declares for itself would be missing.
    SheetData::DeclareMembers(members);
    members.Add("Localization", _localization)
        .Add("FieldItemID", _fieldItemID)
        .Add("CollectionID", _collectionID)
        .Add("IsMain", _isMain);
}
}
