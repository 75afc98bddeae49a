/*
 * Compares the texts of merged and multiplied rewards with those of rewards built by hand, and
 * checks which kinds are refused.
 */
#include "core/errors/Errors.h"
#include "support/Rewards.h"
#include "windows/rewards/RewardExtensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vasker::Windows::Valuables
{
namespace
{
TEST(ValuableRewards, ThoseOfOneKindAreMergedWhereTheFirstStands)
{
    const RewardPtr hints = Boosters(BoosterType::Hint, 2);
    // The later coins join the first, so 50 and 30 give 80 ahead of the hints. Amounts of zero or
    // below add nothing: 50, 0 and -7 stay 50.
    const std::pair<RewardList, RewardList> cases[] = {{{Coins(50), hints, Coins(30)}, {Coins(80), hints}},
                                                       {{Coins(50), Coins(0), Coins(-7)}, {Coins(50)}},
                                                       {{NoAds()}, {NoAds()}},
                                                       {{}, {}}};
    for (const auto& [given, merged] : cases)
        EXPECT_EQ(Texts(MergeRewards(given)), Texts(merged));
    EXPECT_THROW(MergeRewards({Coins(1), Item("cup")}), ArgumentOutOfRange);
}

TEST(ValuableRewards, AProductNeverOverflowsAndNeedsAFactorAboveZero)
{
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(CreateMultipliedReward(Coins(7), 3)->ToString(), Coins(21)->ToString());
    // Half of the greatest int times 5 is past the range of int, so the product stops at the
    // greatest int.
    EXPECT_EQ(CreateMultipliedReward(Coins(most / 2), 5)->ToString(), Coins(most)->ToString());

    const RewardPtr item = Item("cup");
    EXPECT_EQ(CreateMultipliedReward(item, 0), item);
    EXPECT_THROW(CreateMultipliedReward(item, 2), ArgumentOutOfRange);
}
}
}
