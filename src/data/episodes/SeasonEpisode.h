/*
 * Pairs a season with an episode number as a value that can be compared, printed and used as a
 * hash key.
 */
#pragma once

#include "data/Prelude.h"

#include <string>

namespace Vasker::Data
{
/// The key of an episode.
struct SeasonEpisode
{
    std::string ToString() const { return Season + "-" + std::to_string(EpisodeNumber); }

    bool operator==(const SeasonEpisode&) const = default;

    std::string Season;
    int EpisodeNumber = 0;
};
}

template <>
struct std::hash<Vasker::Data::SeasonEpisode>
{
    std::size_t operator()(const Vasker::Data::SeasonEpisode& key) const
    {
        // Uses the same fields that operator== compares, so equal keys get equal hashes, as an
        // unordered map requires.
        return std::hash<std::string>{}(key.Season) * 31 + std::hash<int>{}(key.EpisodeNumber);
    }
};
