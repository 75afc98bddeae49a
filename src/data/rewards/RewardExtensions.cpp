/*
 * Works out new rewards from existing ones, which stay unchanged. Each operation finds the
 * concrete class by dynamic_cast, and WithAmount builds the result with a clamped amount. The list
 * functions first keep the entries that are an AReward, then put them in a lazy view. The
 * arithmetic on each entry therefore runs, logs and throws only when the view is read, and runs
 * again if it is read again.
 */
#include "data/rewards/RewardExtensions.h"

#include "core/errors/Errors.h"
#include "data/valuables/Amounts.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

#include <cmath>

namespace Vasker::Data
{
namespace
{
int AmountOf(const IReward& reward)
{
    const auto* counted = dynamic_cast<const AReward*>(&reward);
    if (!counted)
        throw ArgumentOutOfRange{"reward"};
    return counted->Value();
}

std::shared_ptr<const AReward> WithAmount(const IReward& reward, std::int64_t amount)
{
    if (const auto* booster = dynamic_cast<const RewardBooster*>(&reward))
        return std::make_shared<RewardBooster>(ClampAmount(amount), booster->BoosterType());
    // This constructor takes the kind first, while that of RewardBooster takes the amount first.
    if (const auto* currency = dynamic_cast<const RewardCurrency*>(&reward))
        return std::make_shared<RewardCurrency>(currency->CurrencyType(), ClampAmount(amount));
    if (const auto* item = dynamic_cast<const RewardCollectionItem*>(&reward))
        return std::make_shared<RewardCollectionItem>(item->ItemId());
    // A reward with an amount but of another class ends here too, so a new class needs its own
    // branch above.
    throw ArgumentOutOfRange{"reward"};
}

int TruncateToAmount(double product)
{
    // The finite test comes first, because clamping leaves NaN as it is and casting NaN to int is
    // undefined. So 22.5 gives 22, while -3.5 and infinity both give 0. The clamp works in double,
    // since a float near the top of the range rounds up to 2147483648, which no int holds.
    return std::isfinite(product) ? static_cast<int>(std::clamp<double>(product, 0, LargestAmount)) : 0;
}

void LogProduct(int value, auto product, float multiplier)
{
    Log::Info("[Combo CreateRewardWithMultiplyValue coins from  {} to {} mult {}", value, product, multiplier);
}

/// `sign` is 1 to add and -1 to subtract.
AmountRewardRange Combine(const RewardList& rewards, const RewardList& others, std::int64_t sign)
{
    // The lambda owns its operands, because it runs after this function has returned.
    const auto combine = [operands = AmountRewardsOf(others), sign](const auto& reward) {
        const auto operand = std::ranges::find(operands, GetRewardEnumType(*reward),
                                               [](const auto& other) { return GetRewardEnumType(*other); });
        // The 64-bit `sign` widens the sum, so WithAmount can clamp it: 5 minus 8 gives -3, which
        // becomes 0. An entry without a match is passed on as the same object.
        return operand != operands.end() ? WithAmount(*reward, reward->Value() + sign * (*operand)->Value()) : reward;
    };
    return AmountRewardRange{AmountRewardsOf(rewards), combine};
}
}

// Combine matches rewards by this result and RewardMetadataProvider uses it as its map key, so
// changing a kind affects both.
ValuableKind RewardExtensions::GetRewardEnumType(const IReward& reward)
{
    if (const auto* booster = dynamic_cast<const RewardBooster*>(&reward))
        return booster->BoosterType();
    if (const auto* currency = dynamic_cast<const RewardCurrency*>(&reward))
        return currency->CurrencyType();
    if (dynamic_cast<const RewardNoAds*>(&reward))
        return AdsRewardType::NoAdsBase;
    if (dynamic_cast<const RewardCollectionItem*>(&reward))
        return CollectionRewardType::CollectionItem;
    throw std::logic_error{"GetRewardEnumType is not implemented for " + TypeName(typeid(reward))};
}

std::shared_ptr<const AReward> RewardExtensions::CreateRewardWithAddingValue(const IReward& reward, int valueToAdd)
{
    // Widened before adding, so 2147483647 plus 1 reaches the clamp and doesn't overflow.
    return WithAmount(reward, std::int64_t{AmountOf(reward)} + valueToAdd);
}

std::shared_ptr<const AReward> RewardExtensions::CreateRewardWithMultiplyValue(const IReward& reward, float multiplier)
{
    const int value = AmountOf(reward);
    const float product = static_cast<float>(value) * multiplier;
    const int amount = TruncateToAmount(product);

    LogProduct(value, product, multiplier);
    if (dynamic_cast<const RewardCurrency*>(&reward))
        LogProduct(value, amount, multiplier);
    return WithAmount(reward, amount);
}

AmountRewardRange RewardExtensions::AddRewards(const RewardList& rewards, const RewardList& rewardsToAdd)
{
    return Combine(rewards, rewardsToAdd, 1);
}

AmountRewardRange RewardExtensions::SubtractRewards(const RewardList& rewards, const RewardList& rewardsToSubtract)
{
    return Combine(rewards, rewardsToSubtract, -1);
}

AmountRewardRange RewardExtensions::MultiplyRewards(const RewardList& rewards, float multiplier)
{
    // Logged once per call, whereas the lines for each reward appear as the view is read.
    Log::Info("[Combo MultiplyRewards multiplier is {}", multiplier);
    const auto multiply = [multiplier](const auto& reward) {
        return CreateRewardWithMultiplyValue(*reward, multiplier);
    };
    return AmountRewardRange{AmountRewardsOf(rewards), multiply};
}

AmountRewardList RewardExtensions::AmountRewardsOf(const RewardList& rewards)
{
    AmountRewardList results;
    for (const RewardPtr& reward : rewards)
    {
        // The cast gives null for a null entry too, so those are dropped as well.
        if (auto counted = std::dynamic_pointer_cast<const AReward>(reward))
            results.push_back(std::move(counted));
    }
    return results;
}
}
