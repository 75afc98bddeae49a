/*
 * Decides whether a dialogue is still to be shown, by comparing what the sheets hold for a moment
 * with the ID last recorded for that moment in the chapter. Nothing is recorded here; the
 * launchers do that after a play.
 */
#include "lobby/dialogues/DueDialoguesProviders.h"

namespace Vasker::Lobby
{
namespace
{
// An empty optional differs from any ID, so a first dialogue is due. With d1 recorded, d1 gives
// null and d2 is returned; once d2 is recorded in its place, d1 would be due again.
SharedDialogueData UnlessShown(SharedDialogueData dialogue, const std::optional<std::string>& lastShownID)
{
    return dialogue && lastShownID != dialogue->Id() ? dialogue : nullptr;
}
}

EpisodeDialoguesProvider::EpisodeDialoguesProvider(const IDialogueDataProvider& dialogues,
                                                   IUserDataProvider<DialoguesPlayedUserModel>& played,
                                                   const IEpisodesCountProvider& episodes)
    : _dialogues{dialogues}, _played{played}, _episodes{episodes}
{
}

SharedDialogueData EpisodeDialoguesProvider::TryGetNotShownEpisodeStartDialogueData(
    const IEpisodeSettings& episodeSettings) const
{
    const SeasonDialoguesProgress& shown = _played.Data()->GetDialoguesProgressFor(episodeSettings.SeasonID());
    return UnlessShown(_dialogues.TryGetEpisodeStartDialogueData(episodeSettings), shown.ShownEpisodeStartDialogueID);
}

SharedDialogueData EpisodeDialoguesProvider::TryGetNotShownSeasonFinishDialogueData(
    const IEpisodeSettings& episodeSettings) const
{
    // In a chapter with 20 narrative episodes only number 20 passes; 19 and 21 both give null.
    if (episodeSettings.EpisodeNumber() != _episodes.GetNarrativeEpisodesCount(episodeSettings))
        return nullptr;

    const std::string& seasonID = episodeSettings.SeasonID();
    const SeasonDialoguesProgress& shown = _played.Data()->GetDialoguesProgressFor(seasonID);
    return UnlessShown(_dialogues.TryGetSeasonFinishDialogueData(seasonID), shown.ShownSeasonFinishDialogueID);
}

LobbyStartDialogueProvider::LobbyStartDialogueProvider(const IDialogueDataProvider& dialogues,
                                                       IUserDataProvider<DialoguesPlayedUserModel>& played,
                                                       IUserDataProvider<GameProgressUserModel>& progress)
    : _dialogues{dialogues}, _played{played}, _progress{progress}
{
}

auto LobbyStartDialogueProvider::TryGetNotShownLobbyStartDialogueData() const -> Result
{
    const auto latest = _progress.Data()->LatestUnlockedSeasonUserModel(GameModeType::Classic);
    // Past the first episode the opening is no longer due. The chapter is still returned, as the
    // lobby launcher reads its SeasonID either way.
    if (latest->EpisodeNumber() > SeasonUserModel::FirstEpisode)
        return {nullptr, latest};

    const SeasonDialoguesProgress& shown = _played.Data()->GetDialoguesProgressFor(latest->SeasonID());
    return {UnlessShown(_dialogues.TryGetSeasonStartDialogueData(latest->SeasonID()), shown.ShownSeasonStartDialogueID),
            latest};
}
}
