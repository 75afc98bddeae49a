/*
 * Each test feeds one JSON row to a sheet row type through RowOf and checks what the row's
 * accessors give back. Rewards are compared by their texts, because the expected ones are built
 * separately from those that were read. The last test covers rows that must fail as a whole.
 */
#include "data/rewards/ExchangeSheetData.h"
#include "data/rewards/RVAdsData.h"
#include "data/rewards/RewardableSheetData.h"
#include "data/rewards/ValuablesMetadata.h"
#include "engine/json/JsonMapping.h"
#include "support/Rewards.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum BoosterType;

template <class Row>
Row RowOf(std::string_view json)
{
    return FromJson<Row>(Json::Parse(json));
}

TEST(RewardRows, ReadTheirColumns)
{
    // The member names choose the kind of each reward, so one row can spend coins and receive a
    // booster.
    const auto offer = RowOf<ExchangeSheetData>(R"({"ID": "hints", "Spend": {"CurrencyType": "Coin", "Value": 90},
                                                    "Receive": {"BoosterType": "Hint", "Value": 3}})");
    EXPECT_EQ(offer.ID(), "hints");
    EXPECT_EQ(Texts(RewardList{offer.Spend(), offer.Receive()}), Texts(RewardList{Coins(90), Boosters(Hint, 3)}));

    // A column of one class of reward needs no kind member.
    const auto video = RowOf<RVAdsData>(R"({"ShopRVRewards": [{"CurrencyType": 0, "Value": 25}],
                                            "MinAmountToHideRV": {"Value": 500}})");
    EXPECT_EQ(Texts(video.ShopRVRewards()), Texts(RewardList{Coins(25)}));
    EXPECT_EQ(video.MinAmountToHideRV()->Value(), 500);

    const auto occasion = RowOf<InGameRewardsSheetData>(
        R"({"rewards": [{"BoosterType": "Compass", "Value": 1}, {"CollectionItem": "acorn"}]})");
    EXPECT_EQ(Texts(occasion.Rewards()), Texts(RewardList{Boosters(Compass, 1), Item("acorn")}));
}

TEST(RewardRows, SellAProductAtItsAndroidPrice)
{
    struct Product : IAPSheetData
    {
    };

    // The two prices and the two product ids differ, so a mix-up of the platforms shows:
    // ProductPrice must give 2 and not 2.99.
    const auto product = RowOf<Product>(R"({"rewards": [{"GrantNoAds": true}], "ProductId": "no_ads",
                                            "IOSProductId": "ios.no_ads", "IOSPrice": 2.99, "AndroidPrice": 2})");

    EXPECT_EQ(product.StoreProductId(), "no_ads");
    EXPECT_EQ(product.ProductPrice(), 2);
    EXPECT_EQ(product.IOSProductId(), "ios.no_ads");
    EXPECT_EQ(product.IOSPrice(), 2.99);
    EXPECT_EQ(product.Rewards().size(), 1u);
}

TEST(RewardRows, CannotBeReadWithoutARewardThatTheirReadersCountOn)
{
    // This row has an empty list and no MinAmountToHideRV, and the next has null for its reward.
    // Both must throw while being read, not later when a reader uses the reward.
    EXPECT_THROW(RowOf<RVAdsData>(R"({"ShopRVRewards": []})"), JsonError);
    EXPECT_THROW(RowOf<ValuablesMetadata>(R"({"Reward": null, "Description": "Nothing"})"), JsonError);
}
}
}
