#pragma once

#include "data/rewards/Reward.h"
#include "windows/Prelude.h"

/// Helpers for coins and boosters alone. They throw ArgumentOutOfRange for any other reward that they have to look at.
namespace Vasker::Windows::Valuables
{
inline namespace RewardExtensions
{
/// Whether it is a currency or a booster.
bool IsValuable(const IReward& reward);
ValuableKind GetRewardValuableType(const IReward& reward);

// Given a number that is not above 0, these two hand back the reward itself.
RewardPtr CreateRewardWithAddingValue(const RewardPtr& reward, int valueToAdd);
RewardPtr CreateMultipliedReward(const RewardPtr& reward, int multiplier);

/// One reward of each kind, in the order in which the kinds first appear.
RewardList MergeRewards(const RewardList& rewards);
}
}
