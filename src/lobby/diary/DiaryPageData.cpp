/*
 * Registers the diary's sheet and maps its JSON members to the fields of a row.
 */
#include "lobby/diary/DiaryPageData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Lobby
{
namespace
{
const RegisteredSheet<DiaryPageData> Registration{"Diary.Data.DiaryPageData", "Vasker.Lobby", {.SheetName = "Diary"}};
}

void DiaryPageData::DeclareMembers(JsonMembers& members)
{
    // Adds the members that the base class reads for itself, which this override would otherwise
    // drop.
    SheetData::DeclareMembers(members);
    members.Add("SeasonID", _seasonID).Add("Start", _start).Add("End", _end);
}
}
