/*
 * Stores the values that describe a classic episode and formats them as one line of text.
 */
#include "data/episodes/EpisodeSettings.h"

#include "engine/base/EnumNames.h"

#include <fmt/core.h>

namespace Vasker::Data
{
// Mind the order of the ints: the episode's number in the season, then the season's own number,
// then the number among episodes of the same type.
EpisodeSettingsClassic::EpisodeSettingsClassic(std::string season, int episodeNumber, Data::EpisodeType episodeType,
                                               int seasonOrderNumber, int episodeNumberInType)
    : _seasonID{std::move(season)}, _episodeNumber{episodeNumber}, _seasonNumber{seasonOrderNumber},
      _episodeNumberInType{episodeNumberInType}, _episodeType{episodeType}
{
}

std::string EpisodeSettingsClassic::ToString() const
{
    return fmt::format(
        "SeasonID='{}', SeasonNumber={}, EpisodeNumber={}, EpisodeNumberInType={}, EpisodeType={}, GameModeType={}",
        _seasonID.empty() ? "null" : _seasonID, _seasonNumber, _episodeNumber, _episodeNumberInType,
        NameOf(_episodeType), NameOf(GameModeType()));
}
}
