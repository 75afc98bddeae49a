/*
 * Checks how a collection's state follows from its items and its claimed mark, and how the model
 * of all collections creates, orders and loads them. SetItem adds an item or changes its found
 * flag. Once all items are found the state is WaitClaiming, and a successful claim turns it into
 * Claimed.
 */
#include "data/collections/AllCollectionsUserModel.h"
#include "engine/json/JsonMapping.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using enum CollectionState;
using testing::ElementsAre;

TEST(CollectionUserModel, IsClaimedOnceWhenAllItsItemsAreFound)
{
    CollectionUserModel collection{"garden"};
    std::vector<CollectionState> states;
    const Subscription watching = collection.State().Subscribe([&](CollectionState state) { states.push_back(state); });
    // A collection without items cannot be claimed: having none does not count as having found
    // all.
    EXPECT_FALSE(collection.TrySetRewardAsClaimed());

    collection.SetItem("rake", false);
    collection.SetItem("pot", true);
    EXPECT_FALSE(collection.TrySetRewardAsClaimed());
    collection.SetItem("rake", true);
    EXPECT_TRUE(collection.TrySetRewardAsClaimed());
    EXPECT_FALSE(collection.TrySetRewardAsClaimed());

    // An item that a later version adds does not pay the reward again.
    collection.SetItem("hose", false);
    // The unfound hose has put the state back to InProgress. Finding it leads straight to Claimed,
    // without WaitClaiming, because the earlier claim is remembered.
    collection.SetItem("hose", true);
    EXPECT_FALSE(collection.TrySetRewardAsClaimed());

    EXPECT_THAT(states, ElementsAre(InProgress, WaitClaiming, Claimed, InProgress, Claimed));
    EXPECT_EQ(collection.Items().size(), 3u);
}

TEST(AllCollectionsUserModel, KeepsTheOrderOfAddingAndFlagsOnlyFoundItems)
{
    AllCollectionsUserModel model;
    model.SetItem("pond", "frog", false);
    model.SetItem("attic", "lamp", false);
    EXPECT_FALSE(model.NotShownInWindowItemExists.Value());

    // Setting the frog again must not move "pond" behind "attic".
    model.SetItem("pond", "frog", true);

    EXPECT_TRUE(model.NotShownInWindowItemExists.Value());
    std::vector<std::string> ids;
    for (const auto& [key, collection] : model.Collections())
        ids.push_back(collection->CollectionID);
    EXPECT_THAT(ids, ElementsAre("pond", "attic"));
    EXPECT_EQ(model.Collections().at("pond")->State().Value(), WaitClaiming);
}

TEST(AllCollectionsUserModel, ALoadedCollectionHasItsStateAndFollowsItsItems)
{
    AllCollectionsUserModel model;
    const auto problems = SalvageFromJson(Json::Parse(R"({"Collections":{
        "claimed":{"Items":[{"ItemID":"a","IsFound":{"Value":true}}],"_isClaimed":true},
        "empty":{"CollectionID":null,"Items":null},
        "open":{"Items":[{"ItemID":"b"},{"ItemID":null},null]}}})"),
                                          model);
    // Loading reports two problems and still keeps all three collections.
    const auto& collections = model.Collections();

    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(collections.at("claimed")->State().Value(), Claimed);
    EXPECT_EQ(collections.at("empty")->State().Value(), InProgress);
    // The stored id is null, so the key of the entry supplies it.
    EXPECT_EQ(collections.at("empty")->CollectionID, "empty");
    EXPECT_EQ(collections.at("open")->State().Value(), InProgress);

    // The flag is set directly and not through SetItem, and the state must follow. The null
    // entries beside "b" do not hold it back.
    collections.at("open")->Items().at(0)->IsFound.Set(true);
    EXPECT_EQ(collections.at("open")->State().Value(), WaitClaiming);
}
}
}
