/*
 * Decides what a finished episode earns, from its settings and two data sources. Callers depend on
 * the interface; the implementation keeps no state between calls, so asking twice grants nothing.
 */
#pragma once

#include "data/episodes/EpisodeDataProvider.h"
#include "data/rewards/RewardBundle.h"
#include "data/rewards/RewardableSheetData.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
class IEpisodeRewardProvider
{
public:
    virtual ~IEpisodeRewardProvider() = default;

    /// A narrative episode's bundle always has a collection reward, whose ID may be empty. A missing reward row is a
    /// KeyNotFound.
    virtual std::shared_ptr<const IRewardBundle> GetEpisodeFinishReward(const IEpisodeSettings& settings) const = 0;
};

class EpisodeRewardProvider final : public IEpisodeRewardProvider
{
public:
    EpisodeRewardProvider(const ISheetDataProvider<InGameRewardsSheetData>& rewards,
                          const IEpisodeDataProvider& episodes)
        : _rewards{rewards}, _episodes{episodes}
    {
    }

    std::shared_ptr<const IRewardBundle> GetEpisodeFinishReward(const IEpisodeSettings& settings) const override;

private:
    // A null item makes a bundle without a collection reward. Throws KeyNotFound when the table
    // lacks the ID.
    std::shared_ptr<const IRewardBundle> BundleOf(std::string_view rewardID,
                                                  std::shared_ptr<const RewardCollectionItem> item) const;

    // Held by reference and not owned, so both sources must outlive this object.
    const ISheetDataProvider<InGameRewardsSheetData>& _rewards;
    const IEpisodeDataProvider& _episodes;
};
}
