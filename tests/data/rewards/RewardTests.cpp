/*
 * These tests cover rewards as values: reading and writing them as JSON, telling their kinds
 * apart, calculating with one or with whole lists, and bundling them. Amounts are kept between 0
 * and LargestAmount whatever the operand is. Results are mostly compared by ToString, which shows
 * the class as well as the amount.
 */
#include "core/errors/Errors.h"
#include "data/rewards/RewardBundle.h"
#include "data/rewards/RewardExtensions.h"
#include "data/valuables/Amounts.h"
#include "engine/json/JsonMapping.h"
#include "support/LogCapture.h"
#include "support/Rewards.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum BoosterType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RewardJson, ChoosesTheClassByTheFirstKindMember)
{
    // When two kind members are present, their order in the text does not decide. BoosterType wins
    // over a CurrencyType that stands before it, and GrantNoAds over CollectionItem. Enumerators
    // may be given by name or number, "value" is accepted for "Value", and a missing amount reads
    // as 0.
    const std::pair<const char*, const char*> cases[]{
        {R"({"CurrencyType": "Coin", "Value": 50})", "RewardCurrency, CurrencyType: Coin; Value: 50"},
        {R"({"value": 2, "BoosterType": 2})", "RewardBooster, BoosterType: Compass; Value: 2"},
        {R"({"CurrencyType": 0, "BoosterType": "Magnet"})", "RewardBooster, BoosterType: Magnet; Value: 0"},
        {R"({"CollectionItem": "acorn"})", "RewardCollectionItem, ItemId: acorn"},
        {R"({"GrantNoAds": true})", "RewardNoAds, IsEnable: True"},
        {R"({"CollectionItem": "acorn", "GrantNoAds": false})", "RewardNoAds, IsEnable: False"}};

    for (const auto& [json, text] : cases)
    {
        const auto reward = FromJson<RewardPtr>(Json::Parse(json));
        EXPECT_EQ(reward->ToString(), text);
        // Writing a reward and reading it back must give the same class and amount.
        EXPECT_EQ(FromJson<RewardPtr>(ToJson(reward))->ToString(), text);
    }
    // A collection item counts as one, so the 5 is ignored.
    EXPECT_EQ(FromJson<RewardCollectionItem>(Json::Parse(R"({"CollectionItem": "a", "Value": 5})")).Value(), 1);
}

TEST(RewardJson, RefusesWhatIsNoReward)
{
    // Each text is a list, and the second string is only a part of the expected message. The first
    // case also checks that the message tells the place, here $[0]. A number in quotes is refused
    // and not converted.
    const std::pair<const char*, const char*> cases[]{
        {R"([{"Value": 5}])", "$[0]: Unknown reward type"},
        {R"(["Coin"])", "expected an object"},
        {R"([null])", "expected a value"},
        {R"([{"BoosterType": "Hammer", "Value": 1}])", "one of Hint, Magnet, Compass"},
        {R"([{"CurrencyType": 0, "Value": "5"}])", "expected an integer"}};

    for (const auto& [json, problem] : cases)
        EXPECT_THAT([&] { FromJson<RewardList>(Json::Parse(json)); }, ThrowsMessage<JsonError>(HasSubstr(problem)));
}

TEST(RewardKinds, DifferByEnumerationAndNotByItem)
{
    // Hint and Coin are both number 0 in their enumerations, so a kind has to include the
    // enumeration and cannot be the bare number.
    EXPECT_NE(GetRewardEnumType(*Boosters(Hint, 1)), GetRewardEnumType(*Coins(1)));
    EXPECT_NE(GetRewardEnumType(*Boosters(Hint, 1)), GetRewardEnumType(*Boosters(Magnet, 1)));
    EXPECT_NE(GetRewardEnumType(*NoAds()), GetRewardEnumType(*Item("a")));
    EXPECT_EQ(GetRewardEnumType(*Item("a")), GetRewardEnumType(*Item("b")));
}

TEST(RewardArithmetic, AddsWithinWhatAPlayerCanOwn)
{
    EXPECT_EQ(CreateRewardWithAddingValue(*Boosters(Magnet, 2), 3)->ToString(), Boosters(Magnet, 5)->ToString());
    // 10 - 15 would be -5 and is raised to 0. The next line goes past the upper end and is cut to
    // LargestAmount.
    EXPECT_EQ(CreateRewardWithAddingValue(*Coins(10), -15)->Value(), 0);
    EXPECT_EQ(CreateRewardWithAddingValue(*Coins(10), LargestAmount)->Value(), LargestAmount);
    EXPECT_EQ(CreateRewardWithAddingValue(*Item("a"), 4)->Value(), 1);
    EXPECT_THROW(CreateRewardWithAddingValue(*NoAds(), 1), ArgumentOutOfRange);
}

TEST(RewardArithmetic, MultipliesWithinWhatAPlayerCanOwn)
{
    using Limits = std::numeric_limits<float>;
    // 7 * 1.5 is 10.5, and the fraction is dropped. A huge finite product is cut to LargestAmount,
    // but infinity and NaN give 0, so they cannot be left to the ordinary clamping.
    const std::pair<float, int> cases[]{
        {1.5f, 10}, {-2, 0}, {1e9f, LargestAmount}, {Limits::infinity(), 0}, {Limits::quiet_NaN(), 0}};

    for (const auto& [multiplier, amount] : cases)
        EXPECT_EQ(CreateRewardWithMultiplyValue(*Coins(7), multiplier)->Value(), amount) << multiplier;
    // A float cannot hold every large int exactly, yet multiplying by 1 must not change the
    // largest amount.
    EXPECT_EQ(CreateRewardWithMultiplyValue(*Coins(LargestAmount), 1)->Value(), LargestAmount);
    EXPECT_THROW(CreateRewardWithMultiplyValue(*NoAds(), 1), ArgumentOutOfRange);
}

TEST(RewardArithmetic, WorksOnListsKindByKind)
{
    const RewardList rewards{Coins(7), NoAds(), Boosters(Hint, 3), Boosters(Magnet, 1)};
    // The second coin reward shows that only the first match of a kind counts: 7 + 2 is 9, and the
    // 100 plays no part.
    const RewardList others{NoAds(), Boosters(Hint, 5), Coins(2), Coins(100)};
    LogCapture lines{LogLevel::Info};

    EXPECT_EQ(Texts(AddRewards(rewards, others)), Texts(RewardList{Coins(9), Boosters(Hint, 8), rewards[3]}));
    // 3 - 5 hints stay in the list as 0. Results follow the order of the first list, leave out
    // NoAds and pass on the magnet, which has no counterpart.
    EXPECT_EQ(Texts(SubtractRewards(rewards, others)), Texts(RewardList{Coins(5), Boosters(Hint, 0), rewards[3]}));
    // The smallest int has no positive counterpart, so negating it before adding would overflow.
    EXPECT_EQ(SubtractRewards(rewards, {Coins(std::numeric_limits<int>::min())})[0]->Value(), LargestAmount);

    // The range does its work only when it is read: at first just the heading is logged, and the
    // lines for each reward come once Texts walks through it. The list passed in is a temporary
    // that is gone by then, so the range has to hold the rewards itself.
    const AmountRewardRange multiplied = MultiplyRewards({Coins(7), NoAds(), Boosters(Hint, 3)}, 1.5f);
    EXPECT_THAT(lines.Take(), ElementsAre("[Combo MultiplyRewards multiplier is 1.5"));
    EXPECT_EQ(Texts(multiplied), Texts(RewardList{Coins(10), Boosters(Hint, 4)}));
    EXPECT_THAT(lines.Take(), ElementsAre("[Combo CreateRewardWithMultiplyValue coins from  7 to 10.5 mult 1.5",
                                          "[Combo CreateRewardWithMultiplyValue coins from  7 to 10 mult 1.5",
                                          "[Combo CreateRewardWithMultiplyValue coins from  3 to 4.5 mult 1.5"));
}

TEST(RewardBundle, KeepsItsCollectionItemApartAndListsItLast)
{
    const RewardList rewards{Coins(5), Boosters(Hint, 1)};
    const RewardBundle plain{"finish", rewards};
    const RewardBundle withItem{"finish", rewards, Item("acorn")};

    EXPECT_FALSE(plain.HasCollectionReward());
    EXPECT_EQ(plain.AllRewards(), rewards);
    EXPECT_TRUE(withItem.HasCollectionReward());
    EXPECT_EQ(withItem.NonCollectionRewards(), rewards);
    // The elements are compared as pointers, so the bundle must hand out the rewards it was given
    // and not copies.
    EXPECT_THAT(withItem.AllRewards(), ElementsAre(rewards[0], rewards[1], withItem.RewardCollectionItem()));
}
}
}
