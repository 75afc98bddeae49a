#pragma once

#include "data/rewards/Reward.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// The shop's rewarded video. Only the first row is used.
class RVAdsData final : public SheetData
{
public:
    const RewardList& ShopRVRewards() const { return _shopRVRewards; }

    /// The video is offered while the player has less than this. Never null in a row that was read.
    const std::shared_ptr<const RewardCurrency>& MinAmountToHideRV() const { return _minAmountToHideRV; }

    void DeclareMembers(JsonMembers& members) override;

private:
    RewardList _shopRVRewards;
    std::shared_ptr<const RewardCurrency> _minAmountToHideRV;
};
}
