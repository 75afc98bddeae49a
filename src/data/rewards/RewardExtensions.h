#pragma once

#include "data/rewards/Reward.h"

#include <functional>
#include <ranges>

namespace Vasker::Data
{
using AmountRewardList = std::vector<std::shared_ptr<const AReward>>;

/// Rewards that are each worked out when they are reached. It needs neither of the lists that it was made from.
using AmountRewardRange =
    std::ranges::transform_view<std::ranges::owning_view<AmountRewardList>,
                                std::function<std::shared_ptr<const AReward>(const std::shared_ptr<const AReward>&)>>;

inline namespace RewardExtensions
{
/// What the reward pays. All collection items are of one kind.
ValuableKind GetRewardEnumType(const IReward& reward);

// Both give a new reward whose amount stays between 0 and the largest integer; a collection item's stays 1. They throw
// ArgumentOutOfRange for a reward without an amount.
std::shared_ptr<const AReward> CreateRewardWithAddingValue(const IReward& reward, int valueToAdd);

/// Rounds towards 0. A product that is not finite gives 0.
std::shared_ptr<const AReward> CreateRewardWithMultiplyValue(const IReward& reward, float multiplier);

// Each changes the entries of `rewards` that have an amount, and drops the others. The second list gives its first
// reward of the same kind; without one the amount stays.
AmountRewardRange AddRewards(const RewardList& rewards, const RewardList& rewardsToAdd);
AmountRewardRange SubtractRewards(const RewardList& rewards, const RewardList& rewardsToSubtract);
AmountRewardRange MultiplyRewards(const RewardList& rewards, float multiplier);

/// Those that have an amount, in their order.
AmountRewardList AmountRewardsOf(const RewardList& rewards);
}
}
