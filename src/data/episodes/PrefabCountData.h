#pragma once

#include "data/Prelude.h"

#include <string_view>

namespace Vasker::Data
{
/// How many episode templates an authoring tool has counted. The game goes by its tables instead.
struct PrefabCountData
{
    int ClassicEpisodesCount = 0;
    int SpecialEpisodesCount = 0;
};

/// Where such a tool leaves it.
struct PrefabsCountAddress
{
    static constexpr std::string_view OutputFolder = "content/resources";
    static constexpr std::string_view OutputFileName = "EpisodePrefabsCount";
};
}
