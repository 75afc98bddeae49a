/*
 * The fixture binds in-memory storages and a save counter into a container, lets RewardsInstaller
 * add the reward services, and tests those services through their interfaces. Start supplies the
 * sheet of starting amounts and initializes the container, while MetadataOf supplies descriptions
 * and needs no initialization. Purse and Bag look at the same storages that the services change.
 */
#include "data/rewards/RewardMetadataProvider.h"
#include "data/rewards/RewardReceiver.h"
#include "data/rewards/RewardsInstaller.h"
#include "support/EngineTest.h"
#include "support/Rewards.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"

namespace Vasker::Data
{
namespace
{
using enum BoosterType;
using enum CurrencyType;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RewardServicesTest : public EngineTest
{
protected:
    RewardServicesTest()
    {
        Services.BindInstance<IUserDataProvider<ValuableStorage<CurrencyType>>>(_currencies);
        Services.BindInstance<IUserDataProvider<ValuableStorage<BoosterType>>>(_boosters);
        Services.BindInstance<ISaveTriggerProvider>(Saves);
        RewardsInstaller::InstallBindings(Services);
    }

    // Only the first row may be given. The second exists to show that its nine magnets are not
    // handed out, and the NoAds reward to show that it is passed over without an error.
    void Start(std::string_view valuables = R"({
        "start": {"initialAmounts": [{"CurrencyType": "Coin", "Value": 100}, {"GrantNoAds": true},
                                     {"BoosterType": "Hint", "Value": 3}]},
        "another": {"initialAmounts": [{"BoosterType": "Magnet", "Value": 9}]}})")
    {
        BindSheet<ValuablesSheetData>(Services, valuables);
        Services.Initialize();
    }

    IRewardMetadataProvider& MetadataOf(std::string_view rows)
    {
        BindSheet<ValuablesMetadata>(Services, rows);
        return Services.Resolve<IRewardMetadataProvider>();
    }

    ValuableStorage<CurrencyType>& Purse() const { return *_currencies.Data(); }
    ValuableStorage<BoosterType>& Bag() const { return *_boosters.Data(); }

private:
    UnsavedModel<ValuableStorage<CurrencyType>> _currencies;
    UnsavedModel<ValuableStorage<BoosterType>> _boosters;

protected:
    SaveRequestCounter Saves;
    // Declared last and so destroyed first, while the storages and the counter bound into it still
    // exist.
    Container Services;
};

TEST_F(RewardServicesTest, GivesTheFirstRowsAmountsOfWhatThePlayerHasNeverHad)
{
    // Coins are known to the storage with an amount of 0, as for a player who has spent them all.
    // Start must therefore leave them at 0 and not give the row's 100, whereas hints, which were
    // never added, get their 3.
    Purse().AddNewValuableIfNotExists(Coin, 0);

    Start();

    EXPECT_EQ(Purse().GetAmount(Coin), 0);
    EXPECT_EQ(Bag().GetAmount(Hint), 3);
    EXPECT_EQ(Bag().GetAmount(Magnet), 0);
    EXPECT_EQ(Saves.Take(), 1);
}

TEST_F(RewardServicesTest, RefusesToStartWithACollectionItem)
{
    // Unlike NoAds, a collection item among the starting amounts is an error, and it comes out of
    // Start itself.
    EXPECT_THAT([&] { Start(R"({"start": {"initialAmounts": [{"CollectionItem": "acorn"}]}})"); },
                ThrowsMessage<ArgumentOutOfRange>(HasSubstr("'reward'")));
}

TEST_F(RewardServicesTest, RefusesToStartWithoutARow)
{
    EXPECT_THROW(Start("{}"), KeyNotFound);
}

TEST_F(RewardServicesTest, PaysCoinsAndBoostersAndSavesAfterEveryReward)
{
    Start();
    // Drops the request made by Start, so that the count below belongs to Receive alone.
    Saves.Take();

    // Only the coins (100 + 5) and the hints (3 + 2) change a storage. A save is still requested
    // for each of the five entries, the null one included.
    Services.Resolve<IRewardReceiver>().Receive({Coins(5), Item("acorn"), NoAds(), nullptr, Boosters(Hint, 2)});

    EXPECT_EQ(Purse().GetAmount(Coin), 105);
    EXPECT_EQ(Bag().GetAmount(Hint), 5);
    EXPECT_EQ(Saves.Take(), 5);
}

TEST_F(RewardServicesTest, SavesARewardWhoseWatcherFails)
{
    Start();
    Saves.Take();
    // The watcher throws in the middle of the payment, when the amount is already 105. The
    // exception must reach the caller, but the save request must not be lost with it.
    Purse().OnValuableChanged().Subscribe([](const auto&) { throw std::runtime_error{"broken view"}; }).AddTo(Scope);

    EXPECT_THROW(Services.Resolve<IRewardReceiver>().Receive(Coins(5)), std::runtime_error);

    EXPECT_EQ(Purse().GetAmount(Coin), 105);
    EXPECT_EQ(Saves.Take(), 1);
}

TEST_F(RewardServicesTest, DescribesARewardByItsKind)
{
    const IRewardMetadataProvider& metadata = MetadataOf(R"({
        "coin": {"Reward": {"CurrencyType": 0}, "Description": "Buys boosters"},
        "hint": {"Reward": {"BoosterType": 0, "Value": 1}, "Description": "Shows an item"}})");

    // The lookup goes by kind and ignores the amount: 40 coins find a row that has no Value at
    // all.
    EXPECT_EQ(metadata.GetMetadata(*Coins(40))->Description(), "Buys boosters");
    EXPECT_EQ(metadata.GetMetadata(*Boosters(Hint, 2))->Description(), "Shows an item");
    EXPECT_EQ(metadata.TryGetMetadata(*NoAds()), nullptr);
    EXPECT_THAT([&] { metadata.GetMetadata(*Boosters(Magnet, 1)); },
                ThrowsMessage<KeyNotFound>("Metadata not found for reward type 'Magnet'."));
}

TEST_F(RewardServicesTest, RefusesTwoDescriptionsOfOneKind)
{
    // Items "a" and "b" differ in id but are of one kind, so the second row clashes with the
    // first.
    EXPECT_THROW(MetadataOf(R"({"a": {"Reward": {"CollectionItem": "a"}}, "b": {"Reward": {"CollectionItem": "b"}}})"),
                 DuplicateKey);
}
}
}
