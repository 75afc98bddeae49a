#pragma once

#include "data/episodes/EpisodeSettings.h"

namespace Vasker::Data
{
inline namespace EpisodeSettingsExtensions
{
constexpr int MusicTrackCount = 3;

/// The address of the season's tune.
inline std::string MusicAddress(const IEpisodeSettings& settings)
{
    return "bg_music_" + settings.SeasonID();
}
}
}
