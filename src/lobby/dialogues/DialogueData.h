/*
 * Gives a dialogue as an ID with its phrases in playing order, shared through a pointer to const.
 * The two lists of IDs are worked out from the phrases at each call rather than stored.
 */
#pragma once

#include "data/sheets/ISheetDataProvider.h"
#include "lobby/dialogues/PhraseData.h"

namespace Vasker::Lobby
{
class IDialogueData
{
public:
    virtual ~IDialogueData() = default;

    virtual const std::string& Id() const = 0;
    // Has to give the same vector at each call, since the chat player tells the last phrase by its
    // address.
    virtual const std::vector<SheetRow<PhraseData>>& Phrases() const = 0;

    // Both name each once, in the order of the phrases.
    virtual std::vector<std::string> AllCharacterIDs() const = 0;
    virtual std::vector<std::string> AllPhrasesIDs() const = 0;
};

using SharedDialogueData = std::shared_ptr<const IDialogueData>;

class DialogueData final : public IDialogueData
{
public:
    DialogueData(std::string id, std::vector<SheetRow<PhraseData>> phrases);

    const std::string& Id() const override { return _id; }
    const std::vector<SheetRow<PhraseData>>& Phrases() const override { return _phrases; }
    std::vector<std::string> AllCharacterIDs() const override;
    std::vector<std::string> AllPhrasesIDs() const override;

private:
    std::string _id;
    std::vector<SheetRow<PhraseData>> _phrases;
};
}
