#pragma once

#include "data/rewards/Reward.h"

namespace Vasker::Data
{
/// The rewards of one occasion, such as the end of an episode.
class IRewardBundle
{
public:
    virtual ~IRewardBundle() = default;

    /// The ID of the "InGameRewards" row that it comes from.
    virtual const std::string& RewardID() const = 0;

    /// All but the collection item.
    virtual const RewardList& RewardsCommonGamePoint() const = 0;
    const RewardList& NonCollectionRewards() const { return RewardsCommonGamePoint(); }

    /// Null when there is none.
    virtual const std::shared_ptr<const Data::RewardCollectionItem>& RewardCollectionItem() const = 0;
    bool HasCollectionReward() const { return RewardCollectionItem() != nullptr; }
};

class RewardBundle final : public IRewardBundle
{
public:
    RewardBundle(std::string rewardID, RewardList rewards,
                 std::shared_ptr<const Data::RewardCollectionItem> collectionItem = nullptr);

    const std::string& RewardID() const override { return _rewardID; }
    const RewardList& RewardsCommonGamePoint() const override { return _rewards; }
    const std::shared_ptr<const Data::RewardCollectionItem>& RewardCollectionItem() const override { return _item; }

    /// The collection item comes last.
    RewardList AllRewards() const;

private:
    std::string _rewardID;
    RewardList _rewards;
    std::shared_ptr<const Data::RewardCollectionItem> _item;
};
}
