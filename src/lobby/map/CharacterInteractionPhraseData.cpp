/*
 * Registers the phrase rows under the sheet name MapCharactersPhrases and maps their JSON members
 * to fields.
 */
#include "lobby/map/CharacterInteractionPhraseData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Lobby
{
namespace
{
const RegisteredSheet<CharacterInteractionPhraseData> Registration{
    "Lobby.LobbyCharactersInteractions.CharacterInteractionPhraseData",
    "Vasker.Lobby",
    {.SheetName = "MapCharactersPhrases"}};
}

void CharacterInteractionPhraseData::DeclareMembers(JsonMembers& members)
{
    // The base class declares its members to the same object; without this call they would be left
    // out.
    SheetData::DeclareMembers(members);
    members.Add("CharacterID", _characterID).Add("Text", _text);
}
}
