/*
 * Tests the balances of a ValuableStorage: its limits, its notifications, its log and its saved
 * form. The fixture subscribes to one storage before a test body runs and gathers the changes and
 * the warnings. The tests compare these records straight after the calls, so the storage has to
 * notify before ChangeAmount returns.
 */
#include "data/valuables/Amounts.h"
#include "data/valuables/ValuableStorage.h"
#include "engine/json/JsonMapping.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum BoosterType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using Change = ValuableChange<BoosterType>;

class ValuableStorageTest : public testing::Test
{
protected:
    ValuableStorageTest()
    {
        Storage.OnValuableChanged().Subscribe([this](Change change) { Changes.push_back(change); }).AddTo(Scope);
    }

    ValuableStorage<BoosterType> Storage;
    std::vector<Change> Changes;
    LogCapture Warnings{LogLevel::Warning};
    // Declared last and so destroyed first, which ends the subscriptions while the list and the
    // storage they use still exist.
    CompositeDisposable Scope;
};

TEST_F(ValuableStorageTest, AppliesChangesAndRefusesToOverspend)
{
    EXPECT_TRUE(Storage.AddNewValuableIfNotExists(Hint, 5));
    EXPECT_FALSE(Storage.AddNewValuableIfNotExists(Hint, 9));
    std::vector<int> watched;
    Storage.GetReactiveProperty(Hint).Subscribe([&](int balance) { watched.push_back(balance); }).AddTo(Scope);

    for (const int amount : {-6, 0, -5, -1, std::numeric_limits<int>::min(), 2})
        Storage.ChangeAmount(Hint, amount);

    // Subscribing yields the current 5 at once. A change by 0 leaves the value equal, so the
    // watcher hears nothing, yet it counts as a change to 5 and enters the history. The amounts
    // -6, -1 and the smallest int would overspend and leave no trace; negating the smallest int
    // would overflow.
    EXPECT_THAT(watched, ElementsAre(5, 0, 2));
    EXPECT_THAT(Changes, ElementsAre(Change{Hint, 5}, Change{Hint, 0}, Change{Hint, 2}));
    EXPECT_THAT(Storage.HasAmountHistoryOnThisSession(Hint), Optional(ElementsAre(0, -5, 2)));
    EXPECT_THAT(Warnings.Take(), IsEmpty());
}

TEST_F(ValuableStorageTest, CreatesAMissingBalanceWithAWarningAndNeverBelowZero)
{
    Storage.ChangeAmount(Magnet, 3);
    Storage.ChangeAmount(Hint, -3);

    EXPECT_EQ(Storage.GetAmount(Magnet), 3);
    EXPECT_EQ(Storage.GetAmount(Hint), 0);
    EXPECT_EQ(Storage.GetAmount(Compass), 0);
    // Merely reading the missing Compass has created it with 0, so adding it now fails. Creation
    // of this kind leaves neither a history nor a change.
    EXPECT_FALSE(Storage.AddNewValuableIfNotExists(Compass, 1));
    EXPECT_FALSE(Storage.HasAmountHistoryOnThisSession(Magnet));
    EXPECT_THAT(Changes, IsEmpty());
    EXPECT_THAT(
        Warnings.Take(),
        ElementsAre(
            "Valuable Modules.Valuables.BoosterType Magnet does not exist. AddNewValuable method has called instead.",
            "Valuable Modules.Valuables.BoosterType Hint does not exist. AddNewValuable method has called instead.",
            "Valuable Modules.Valuables.BoosterType Compass does not exist. AddNewValuable method has called."));
}

TEST_F(ValuableStorageTest, StopsAtTheLargestAmount)
{
    // The sum would be nearly twice the limit; it is cut to the limit and not refused.
    Storage.AddNewValuableIfNotExists(Hint, LargestAmount - 1);
    Storage.ChangeAmount(Hint, LargestAmount);
    EXPECT_EQ(Storage.GetAmount(Hint), LargestAmount);
}

TEST_F(ValuableStorageTest, EndsOnTheTrueBalanceWhenAWatcherSpendsAtOnce)
{
    Storage.AddNewValuableIfNotExists(Hint, 0);
    Storage.GetReactiveProperty(Hint)
        .Subscribe([&](int balance) {
            if (balance == 10)
                Storage.ChangeAmount(Hint, -3);
        })
        .AddTo(Scope);

    Storage.ChangeAmount(Hint, 10);

    // The watcher spends 3 while the change to 10 is still under way. The inner change reports 7
    // first, and the outer one then reports the balance as it stands, 7 again and not 10.
    EXPECT_THAT(Changes, ElementsAre(Change{Hint, 7}, Change{Hint, 7}));
}

TEST_F(ValuableStorageTest, TakesOnlyItsOwnKindThroughTheCommonInterface)
{
    LogCapture errors{LogLevel::Error};
    Storage.AddNewValuableIfNotExists(Hint, 1);
    IValuableStorage& any = Storage;

    any.TryChangeAmount(Hint, 2);
    any.TryChangeAmount(CurrencyType::Coin, 40);

    EXPECT_EQ(any.TryGetReactiveProperty(Hint).value().Value(), 3);
    EXPECT_THAT(errors.Take(),
                ElementsAre("Valuable Modules.Valuables.CurrencyType  does not match. Modules.Valuables.BoosterType."));
    EXPECT_FALSE(any.TryGetReactiveProperty(CurrencyType::Coin));
}

TEST_F(ValuableStorageTest, WritesBackWhatItReadEvenOfValuablesItDoesNotKnow)
{
    // The text must come back unchanged, so the keys keep the order 1, 7, 0 and are not sorted.
    const std::string saved = R"({"amounts":{"1":{"Value":4,"HasValue":true},"7":{"Value":9,"HasValue":true},)"
                              R"("0":{"Value":0,"HasValue":true}},"OnValuableChanged":{"HasObservers":true}})";

    EXPECT_THAT(SalvageFromJson(Json::Parse(saved), Storage), IsEmpty());

    EXPECT_EQ(Storage.GetAmount(Magnet), 4);
    EXPECT_EQ(ToJson(Storage).Text(), saved);
}

TEST_F(ValuableStorageTest, KeepsTheSoundBalancesOfADamagedSave)
{
    const Json saved = Json::Parse(R"({"amounts": {"0": {"Value": -4}, "1": {"Value": "many"}, "2": {"Value": 6},
                                                   "3": null, "4": {"Value": 1e12}, "Coin": {"Value": 1}}})");

    EXPECT_EQ(SalvageFromJson(saved, Storage).size(), 4u);
    Storage.ChangeAmount(Hint, 1);

    // Hint ends on 1 and not on -3, so the saved -4 does not live on as a debt. Of the other
    // entries only "2" is kept.
    EXPECT_EQ(ToJson(Storage).Find("amounts")->Text(),
              R"({"0":{"Value":1,"HasValue":true},"2":{"Value":6,"HasValue":true}})");
}
}
}
