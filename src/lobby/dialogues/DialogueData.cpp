/*
 * Holds the phrases of one dialogue and lists the distinct speakers and phrase IDs among them.
 */
#include "lobby/dialogues/DialogueData.h"

#include <algorithm>
#include <functional>

namespace Vasker::Lobby
{
namespace
{
// The column is a pointer to a PhraseData getter, called through std::invoke. Speakers a, b, a
// give a, b; no phrases give an empty list.
std::vector<std::string> Distinct(const std::vector<SheetRow<PhraseData>>& phrases, auto column)
{
    std::vector<std::string> values;
    for (const SheetRow<PhraseData>& phrase : phrases)
    {
        if (const std::string& value = std::invoke(column, *phrase); std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    return values;
}
}

DialogueData::DialogueData(std::string id, std::vector<SheetRow<PhraseData>> phrases)
    : _id{std::move(id)}, _phrases{std::move(phrases)}
{
}

std::vector<std::string> DialogueData::AllCharacterIDs() const
{
    return Distinct(_phrases, &PhraseData::CharacterID);
}

std::vector<std::string> DialogueData::AllPhrasesIDs() const
{
    return Distinct(_phrases, &PhraseData::ID);
}
}
