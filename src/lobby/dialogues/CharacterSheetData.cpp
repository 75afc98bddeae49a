/*
 * Registers the Characters sheet and reads a character's name and chat colour in addition to the
 * members of the sheet base.
 */
#include "lobby/dialogues/CharacterSheetData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Lobby
{
namespace
{
const RegisteredSheet<CharacterSheetData> Registration{
    "DialoguesSystem.CharacterSheetData", "Vasker.Lobby", {.SheetName = "Characters"}};
}

void CharacterSheetData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    members.Add("Name", _name).Add("ChatColorText", _chatColorText);
}
}
