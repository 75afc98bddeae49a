/*
 * Tells which rewards are boosters or currencies, and adds up or multiplies their amounts.
 */
#include "windows/rewards/RewardExtensions.h"

#include "core/errors/Errors.h"
#include "data/rewards/RewardExtensions.h"
#include "data/valuables/Amounts.h"

namespace Vasker::Windows::Valuables
{
namespace
{
const AReward& AsValuable(const IReward& reward)
{
    if (!IsValuable(reward))
        throw ArgumentOutOfRange{"reward"};
    // The cast relies on both accepted classes deriving from AReward. A class added to IsValuable
    // must do so too.
    return static_cast<const AReward&>(reward);
}
}

bool RewardExtensions::IsValuable(const IReward& reward)
{
    return dynamic_cast<const RewardBooster*>(&reward) || dynamic_cast<const RewardCurrency*>(&reward);
}

ValuableKind RewardExtensions::GetRewardValuableType(const IReward& reward)
{
    return GetRewardEnumType(AsValuable(reward));
}

RewardPtr RewardExtensions::CreateRewardWithAddingValue(const RewardPtr& reward, int valueToAdd)
{
    return valueToAdd > 0 ? Data::CreateRewardWithAddingValue(AsValuable(*reward), valueToAdd) : reward;
}

RewardPtr RewardExtensions::CreateMultipliedReward(const RewardPtr& reward, int multiplier)
{
    if (multiplier <= 0)
        return reward;
    const AReward& valuable = AsValuable(*reward);
    // Adds what is missing: 50 times 3 adds 50 * 2 = 100, which makes 150. The product is taken in
    // 64 bits, so it can't overflow before it is clamped.
    return Data::CreateRewardWithAddingValue(valuable, ClampAmount(std::int64_t{valuable.Value()} * (multiplier - 1)));
}

RewardList RewardExtensions::MergeRewards(const RewardList& rewards)
{
    RewardList merged;
    for (const RewardPtr& reward : rewards)
    {
        const auto same = std::ranges::find_if(merged, [&reward](const RewardPtr& entry) {
            return GetRewardValuableType(*entry) == GetRewardValuableType(*reward);
        });
        // Coin 100, Hint 10, Coin 50 becomes Coin 150, Hint 10. The first reward has nothing to be
        // compared with, so a list of one comes back without a check of its type.
        if (same == merged.end())
            merged.push_back(reward);
        else
            *same = CreateRewardWithAddingValue(*same, AsValuable(*reward).Value());
    }
    return merged;
}
}
