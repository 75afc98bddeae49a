/*
 * Chooses the reward row by where the episode's number lies against the season's narrative count,
 * then builds a bundle from that row.
 */
#include "episode/finish/EpisodeRewardProvider.h"

#include "core/errors/Errors.h"
#include "windows/gift/RewardIds.h"

#include <fmt/core.h>

namespace Vasker::Episode
{
// With a narrative count of 10, episodes 1 to 9 earn the narrative reward, 10 the chapter reward,
// and 11 onwards the standard one without a collection item.
std::shared_ptr<const IRewardBundle> EpisodeRewardProvider::GetEpisodeFinishReward(
    const IEpisodeSettings& settings) const
{
    using namespace RewardIds::Game;

    const int narrativeCount = _episodes.GetNarrativeEpisodesCount(settings);
    if (settings.EpisodeNumber() > narrativeCount)
        return BundleOf(StandardEpisodeRewardID, nullptr);

    const SheetRow<IEpisodeData> episode = _episodes.GetEpisodeData(settings);
    // Without an episode row the item is still made, with an empty ID.
    return BundleOf(settings.EpisodeNumber() == narrativeCount ? ChapterRewardID : NarrativeEpisodeRewardID,
                    std::make_shared<RewardCollectionItem>(episode ? episode->CollectionItem() : ""));
}

std::shared_ptr<const IRewardBundle> EpisodeRewardProvider::BundleOf(
    std::string_view rewardID, std::shared_ptr<const RewardCollectionItem> item) const
{
    const SheetRows<InGameRewardsSheetData>& rows = _rewards.SheetData();
    const auto row = rows.find(std::string{rewardID});
    if (row == rows.end())
        throw KeyNotFound{fmt::format("The table InGameRewards has no row '{}'.", rewardID)};
    return std::make_shared<RewardBundle>(row->first, row->second->Rewards(), std::move(item));
}
}
