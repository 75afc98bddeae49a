/*
 * Builds the settings of a classic episode, and tells narrative from standard by its number in the
 * season.
 */
#include "shell/scenes/EpisodeSettingsFactory.h"

#include "core/errors/Errors.h"

namespace Vasker::Shell
{
SharedEpisodeSettings EpisodeSettingsFactory::Create(GameModeType gameModeType, const std::string& season,
                                                     int episode) const
{
    const int narrativeCount = _counts.GetNarrativeEpisodesCount(season);
    // The index counts from 0, the season number from 1.
    const int seasonNumber = _seasons.GetSeasonData(season, gameModeType)->Index() + 1;
    if (gameModeType != GameModeType::Classic)
        throw ArgumentOutOfRange{"gameModeType", static_cast<int>(gameModeType)};

    // Narrative episodes come first. With 3 of them, episode 3 is narrative number 3 and episode 5
    // is standard number 2.
    const bool isStandard = episode > narrativeCount;
    return std::make_shared<EpisodeSettingsClassic>(season, episode,
                                                    isStandard ? EpisodeType::Standard : EpisodeType::Narrative,
                                                    seasonNumber, isStandard ? episode - narrativeCount : episode);
}
}
