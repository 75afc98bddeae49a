#pragma once

#include "data/rewards/RewardableSheetData.h"
#include "windows/Prelude.h"

/// The rows of the in-game rewards table, by where they are earned.
namespace Vasker::Windows::RewardIds
{
namespace Game
{
constexpr std::string_view NarrativeEpisodeRewardID = InGameRewardsSheetData::NarrativeEpisodeFinish;
constexpr std::string_view ChapterRewardID = InGameRewardsSheetData::ChapterFinish;
constexpr std::string_view StandardEpisodeRewardID = InGameRewardsSheetData::StandardEpisodeFinish;
}

namespace Collection
{
constexpr std::string_view CollectionCompleteRewardID = InGameRewardsSheetData::CompletedCollection;
}
}
