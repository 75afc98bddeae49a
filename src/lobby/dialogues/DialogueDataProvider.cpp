/*
 * Looks up dialogues in the sheets, by ID or by the moment in an episode or chapter that names
 * one. The moment lookups first read a dialogue ID from a row, then go through
 * TryGetDialogueDataById, which gathers the phrases. A step that finds nothing ends in null.
 */
#include "lobby/dialogues/DialogueDataProvider.h"

namespace Vasker::Lobby
{
namespace
{
/// What a chapter's row may say instead of nothing.
constexpr std::string_view NoDialogue = "-";
}

DialogueDataProvider::DialogueDataProvider(const ISheetDataProvider<PhraseData>& phrases,
                                           const IEpisodeDataProvider& episodes,
                                           const IOrderedSheetDataCollection<SeasonClassicData>& seasons)
    : _phrases{phrases}, _episodes{episodes}, _seasons{seasons}
{
}

SharedDialogueData DialogueDataProvider::TryGetDialogueDataById(const std::string& dialogueID) const
{
    // Scans the whole phrase sheet, so the phrases play in the order in which the sheet yields
    // them. With rows p1 of d1, p2 of d2 and p3 of d1, asking for d1 gives p1 and p3.
    std::vector<SheetRow<PhraseData>> phrases;
    for (const auto& [id, phrase] : _phrases.SheetData())
    {
        if (phrase->DialogueID() == dialogueID)
            phrases.push_back(phrase);
    }
    // No match gives null, so a dialogue from here has at least one phrase.
    return phrases.empty() ? nullptr : std::make_shared<DialogueData>(dialogueID, std::move(phrases));
}

SharedDialogueData DialogueDataProvider::TryGetEpisodeStartDialogueData(const IEpisodeSettings& episodeSettings) const
{
    const SheetRow<IEpisodeData> episode = _episodes.GetEpisodeData(episodeSettings);
    return episode && !episode->DialogueStart().empty() ? TryGetDialogueDataById(episode->DialogueStart()) : nullptr;
}

SharedDialogueData DialogueDataProvider::TryGetSeasonStartDialogueData(const std::string& seasonID) const
{
    return TryGetOfSeason(seasonID, &SeasonClassicData::DialogueStart);
}

SharedDialogueData DialogueDataProvider::TryGetSeasonFinishDialogueData(const std::string& seasonID) const
{
    return TryGetOfSeason(seasonID, &SeasonClassicData::DialogueFinish);
}

SharedDialogueData DialogueDataProvider::TryGetOfSeason(const std::string& seasonID, SeasonColumn column) const
{
    // A saved game can name a chapter that has since been taken out.
    const auto season = _seasons.DataById().find(seasonID);
    if (season == _seasons.DataById().end())
        return nullptr;

    // The row is dereferenced before .* applies the getter, so the column passed in decides
    // between start and finish. An empty value or "-" gives null without a scan.
    const std::string& dialogueID = (*season->second.*column)();
    return dialogueID.empty() || dialogueID == NoDialogue ? nullptr : TryGetDialogueDataById(dialogueID);
}
}
