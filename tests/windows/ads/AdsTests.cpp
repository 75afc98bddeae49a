/*
 * Checks at which coin balance the rewarded video is offered, and how the id of a reason is put
 * together from its context and reward.
 */
#include "support/EngineTest.h"
#include "support/Rewards.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"
#include "windows/ads/RewardedAdAvailabilityProvider.h"
#include "windows/ads/RewardedAdReason.h"

namespace Vasker::Windows
{
namespace
{
using AdsTest = EngineTest;

TEST_F(AdsTest, TheVideoIsOfferedBelowTheFirstRowsBalanceAndNeverWithoutARow)
{
    UnsavedModel<ValuableStorage<CurrencyType>> currencies;
    currencies.Data()->AddNewValuableIfNotExists(CurrencyType::Coin, 98);
    // The limit comes from the row written first, "z" with 100, and not from "a", which sorts
    // before it.
    const auto table = SheetOf<RVAdsData>(R"({
        "z": {"ID": "z", "MinAmountToHideRV": {"CurrencyType": "Coin", "Value": 100}},
        "a": {"ID": "a", "MinAmountToHideRV": {"CurrencyType": "Coin", "Value": 5}}})");
    const RewardedAdAvailabilityProvider provider{*table, currencies};

    std::vector<bool> heard;
    provider.IsRewardedAdAvailable().Subscribe([&](bool isAvailable) { heard.push_back(isAvailable); }).AddTo(Scope);
    // The balance goes from 98 through 99, 100 and 101 back to 99. Subscribing reports true,
    // reaching 100 reports false and falling to 99 reports true; steps that leave the answer
    // unchanged are not heard.
    for (const int change : {1, 1, 1, -2})
        currencies.Data()->ChangeAmount(CurrencyType::Coin, change);
    EXPECT_THAT(heard, testing::ElementsAre(true, false, true));

    EXPECT_FALSE(RewardedAdAvailabilityProvider(*SheetOf<RVAdsData>("{}"), currencies).IsRewardedAdAvailable().Value());
}

TEST_F(AdsTest, AReasonIsNamedAfterItsContextAndReward)
{
    using enum RewardedAdContextOrvane;
    using RewardedAdReasonFactory::Create;
    const auto hint = std::make_shared<const RewardBooster>(1, BoosterType::Hint);
    // A list is named complex_reward even with a single entry, while a lone reward gives its own
    // name. Without a reward the id ends in the underscore, and without a context it begins with
    // level_reward.
    const std::tuple<RewardedAdReason, std::string, bool> cases[] = {
        {Create(currency_multiplier, RewardList{Coins(5)}), "currency_multiplier_complex_reward", true},
        {Create(daily_reward, std::vector{hint}), "daily_reward_complex_reward", true},
        {Create(power_up, hint), "power_up_Hint", true},
        {Create(revive), "revive_", false},
        {RewardedAdReason{Coins(5)}, "level_reward_Coin", true},
        {RewardedAdReason{RewardPtr{}}, "level_reward_", false}};
    for (const auto& [reason, id, hasReward] : cases)
    {
        EXPECT_EQ(reason.Id(), id);
        EXPECT_EQ(reason.HasReward(), hasReward) << id;
    }
}
}
}
