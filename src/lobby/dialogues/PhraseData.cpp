/*
 * Registers phrases under the sheet named Phrases and declares which JSON members fill a row.
 */
#include "lobby/dialogues/PhraseData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Lobby
{
namespace
{
const RegisteredSheet<PhraseData> Registration{"DialoguesSystem.PhraseData", "Vasker.Lobby", {.SheetName = "Phrases"}};
}

void PhraseData::DeclareMembers(JsonMembers& members)
{
    // The inherited members are declared only through this call.
    SheetData::DeclareMembers(members);
    members.Add("DialogueID", _dialogueID).Add("CharacterID", _characterID).Add("Text", _text).Add("Emotion", _emotion);
}
}
