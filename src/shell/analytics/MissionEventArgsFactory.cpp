/*
 * Translates episodes into the mission fields of analytics events, either from given settings or
 * from the player's latest progress.
 */
#include "shell/analytics/MissionEventArgsFactory.h"

#include "core/errors/Errors.h"
#include "core/extensions/StringExtensions.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

namespace Vasker::Shell
{
MissionArguments MissionEventArgsFactory::CreateMissionEventArgs(const IEpisodeSettings& episodeSettings) const
{
    if (episodeSettings.GameModeType() != GameModeType::Classic)
        throw ArgumentOutOfRange{"gameModeType", static_cast<int>(episodeSettings.GameModeType())};

    // The fourth episode of its type in chapter 2 gives Id 2 and Name "4". Attempts are not
    // counted here, so the number is always 1.
    return {.Id = episodeSettings.SeasonNumber(),
            .Type = ToSnakeCase(NameOf(episodeSettings.EpisodeType())),
            .Name = std::to_string(episodeSettings.EpisodeNumberInType()),
            .Attempt = 1};
}

std::optional<MissionArguments> MissionEventArgsFactory::CreateLatestMissionEventArgs() const
{
    // Fetched outside the try, since the handler needs the chapter's ID for its warning.
    const auto season = _progress.Data()->GetLatestUnlockedSeason(GameModeType::Classic);
    try
    {
        // Only KeyNotFound becomes an absent result; other exceptions go on to the caller.
        return CreateMissionEventArgs(
            *_settings.Create(GameModeType::Classic, season->SeasonID(), season->EpisodeNumber()));
    }
    catch (const KeyNotFound&)
    {
        Log::Warning("An analytics event is skipped: the tables have no chapter \"{}\"", season->SeasonID());
        return std::nullopt;
    }
}
}
