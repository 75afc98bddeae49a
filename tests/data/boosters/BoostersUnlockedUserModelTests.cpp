/*
 * Loads booster saves from JSON and checks that unlocking is announced once per booster and that
 * use counts stop at the largest int.
 */
#include "data/boosters/BoostersUnlockedUserModel.h"
#include "engine/json/JsonMapping.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum BoosterType;
using testing::ElementsAre;

TEST(BoostersUnlockedUserModel, UnlocksEachBoosterOnceAlsoWhenTheSaveListsItTwice)
{
    BoostersUnlockedUserModel model;
    // The final list shows that 2 is Compass and 1 is Magnet. The second 2 is dropped, and the
    // order of first mention stays.
    FillFromJson(Json::Parse(R"({"_unlockedBoosters":[2,1,2]})"), model);
    std::vector<BoosterType> heard;
    const Subscription listening = model.UnlockedObservable().Subscribe([&](BoosterType type) {
        // Listeners are told after the model has changed, so they may ask it at once.
        EXPECT_TRUE(model.IsUnlocked(type));
        heard.push_back(type);
    });
    EXPECT_FALSE(model.IsUnlocked(Hint));

    for (const BoosterType type : {Magnet, Hint, Hint})
        model.TryUnlock(type);

    EXPECT_THAT(heard, ElementsAre(Hint));
    EXPECT_THAT(model.UnlockedBoosters(), ElementsAre(Compass, Magnet, Hint));
}

TEST(BoostersUnlockedUserModel, CountsUsesUpToTheLargestInteger)
{
    BoostersUnlockedUserModel model;
    FillFromJson(Json::Parse(R"({"_usedTimes":{"2":{"Value":2147483647}}})"), model);
    EXPECT_FALSE(model.ContainsUsedTimes(Hint));
    // Asking for a count creates its record, and the returned property follows later uses.
    const ReadOnlyReactiveProperty<int> hints = model.UsedTimes(Hint);
    EXPECT_TRUE(model.ContainsUsedTimes(Hint));

    for (const BoosterType type : {Hint, Hint, Magnet, Compass})
        model.HandleUsingBooster(type);

    EXPECT_EQ(hints.Value(), 2);
    EXPECT_EQ(model.UsedTimes(Magnet).Value(), 1);
    EXPECT_EQ(model.UsedTimes(Compass).Value(), 2147483647);
}
}
}
