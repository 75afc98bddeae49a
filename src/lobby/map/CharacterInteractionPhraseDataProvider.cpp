/*
 * Picks a random phrase for a character by scanning the whole sheet on each call and choosing
 * among the matches.
 */
#include "lobby/map/CharacterInteractionPhraseDataProvider.h"

#include "core/extensions/RandomUtilsExtensions.h"

namespace Vasker::Lobby
{
SheetRow<ICharacterInteractionPhraseData> CharacterInteractionPhraseDataProvider::GetRandomCharacterPhrase(
    std::string_view characterId)
{
    std::vector<SheetRow<ICharacterInteractionPhraseData>> phrases;
    for (const auto& [id, phrase] : _sheet.SheetData())
    {
        if (phrase->CharacterID() == characterId)
            phrases.push_back(phrase);
    }
    // Without a match the list is empty, and value_or turns the missing element into null.
    return GetRandomElement(phrases, _random).value_or(nullptr);
}
}
