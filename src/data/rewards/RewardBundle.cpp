/*
 * Stores a bundle's ordinary rewards apart from its optional collection item and joins them on
 * request.
 */
#include "data/rewards/RewardBundle.h"

namespace Vasker::Data
{
RewardBundle::RewardBundle(std::string rewardID, RewardList rewards,
                           std::shared_ptr<const Data::RewardCollectionItem> collectionItem)
    : _rewardID{std::move(rewardID)}, _rewards{std::move(rewards)}, _item{std::move(collectionItem)}
{
}

RewardList RewardBundle::AllRewards() const
{
    // Works on a copy, so the stored list stays without the collection item.
    RewardList all = _rewards;
    if (_item)
        all.push_back(_item);
    return all;
}
}
