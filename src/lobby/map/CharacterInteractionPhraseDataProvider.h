/*
 * Offers random phrases by character behind an interface, so the phrases player needs to know
 * neither the sheet nor the source of randomness.
 */
#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "engine/base/Random.h"
#include "lobby/map/CharacterInteractionPhraseData.h"

namespace Vasker::Lobby
{
class ICharacterInteractionPhraseDataProvider
{
public:
    virtual ~ICharacterInteractionPhraseDataProvider() = default;

    /// Null for a character with nothing to say.
    virtual SheetRow<ICharacterInteractionPhraseData> GetRandomCharacterPhrase(std::string_view characterId) = 0;
};

// Keeps no record of earlier picks, so the same phrase may come twice in a row.
class CharacterInteractionPhraseDataProvider final : public ICharacterInteractionPhraseDataProvider
{
public:
    CharacterInteractionPhraseDataProvider(const ISheetDataProvider<CharacterInteractionPhraseData>& sheet,
                                           Random& random)
        : _sheet{sheet}, _random{random}
    {
    }

    SheetRow<ICharacterInteractionPhraseData> GetRandomCharacterPhrase(std::string_view characterId) override;

private:
    // Held by reference, like the random source, so both must outlive the provider.
    const ISheetDataProvider<CharacterInteractionPhraseData>& _sheet;
    Random& _random;
};
}
