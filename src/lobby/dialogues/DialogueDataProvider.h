/*
 * Finds the dialogue that the sheets assign to an ID, an episode's start, or a chapter's start or
 * finish, without regard to what was played. The provider keeps references to the sheets, which
 * must outlive it. It builds a new object at each successful call, so results are to be compared
 * by Id(), not by pointer.
 */
#pragma once

#include "data/episodes/EpisodeDataProvider.h"
#include "data/seasons/SeasonData.h"
#include "data/sheets/OrderedSheetDataCollection.h"
#include "lobby/dialogues/DialogueData.h"

namespace Vasker::Lobby
{
/// What the tables have for each moment, shown or not. Null when they have nothing, also for an unknown chapter.
class IDialogueDataProvider
{
public:
    virtual ~IDialogueDataProvider() = default;

    virtual SharedDialogueData TryGetDialogueDataById(const std::string& dialogueID) const = 0;
    virtual SharedDialogueData TryGetEpisodeStartDialogueData(const IEpisodeSettings& episodeSettings) const = 0;
    virtual SharedDialogueData TryGetSeasonStartDialogueData(const std::string& seasonID) const = 0;
    virtual SharedDialogueData TryGetSeasonFinishDialogueData(const std::string& seasonID) const = 0;
};

class DialogueDataProvider final : public IDialogueDataProvider
{
public:
    DialogueDataProvider(const ISheetDataProvider<PhraseData>& phrases, const IEpisodeDataProvider& episodes,
                         const IOrderedSheetDataCollection<SeasonClassicData>& seasons);

    SharedDialogueData TryGetDialogueDataById(const std::string& dialogueID) const override;
    SharedDialogueData TryGetEpisodeStartDialogueData(const IEpisodeSettings& episodeSettings) const override;
    SharedDialogueData TryGetSeasonStartDialogueData(const std::string& seasonID) const override;
    SharedDialogueData TryGetSeasonFinishDialogueData(const std::string& seasonID) const override;

private:
    using SeasonColumn = const std::string& (SeasonClassicData::*)() const;

    // Shared by the chapter's start and finish, which differ only in the SeasonClassicData getter
    // they pass as the column.
    SharedDialogueData TryGetOfSeason(const std::string& seasonID, SeasonColumn column) const;

    const ISheetDataProvider<PhraseData>& _phrases;
    const IEpisodeDataProvider& _episodes;
    const IOrderedSheetDataCollection<SeasonClassicData>& _seasons;
};
}
