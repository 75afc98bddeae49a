/*
 * Follows collection items from their table into the saved model and on to the signal that
 * something waits in the collections tab. CollectionItemDataProvider groups the rows,
 * CollectionsUserModelEntryPoint adds missing collections to the save and derives the signal, and
 * CollectionsReceiver marks items as found. Describe turns the saved model into short lines that
 * the tests compare.
 */
#include "lobby/collections/CollectionItemDataProvider.h"
#include "lobby/collections/CollectionsReceiver.h"
#include "lobby/collections/CollectionsUserModelEntryPoint.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"

#include <gmock/gmock.h>

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

class CollectionsTest : public Test
{
protected:
    AllCollectionsUserModel& Model() { return *Saved.Data(); }

    /// Such as "tea: cup! pot", where the cup is found.
    std::vector<std::string> Describe()
    {
        std::vector<std::string> lines;
        for (const auto& [id, collection] : Model().Collections())
        {
            lines.push_back(id + ":");
            for (const auto& item : collection->Items())
                lines.back() += " " + item->ItemID + (item->IsFound.Value() ? "!" : "");
        }
        return lines;
    }

    CollectionItemDataProvider Items{*SheetOf<CollectionItemData>(R"({
        "cup": {"ID": "cup", "FieldItemID": "teacup", "CollectionID": "tea"},
        "net": {"ID": "net", "FieldItemID": "net", "CollectionID": "boat"},
        "set": {"ID": "set", "CollectionID": "tea", "IsMain": true},
        "pot": {"ID": "pot", "FieldItemID": "teapot", "CollectionID": "tea"},
        "crown": {"ID": "crown", "CollectionID": "royal", "IsMain": true},
        "stray": {"ID": "stray", "FieldItemID": "teapot"}})")};
    UnsavedModel<AllCollectionsUserModel> Saved;
    CollectionsReceiver Receiver{Items, Saved};
};

TEST_F(CollectionsTest, RowsAreGroupedInTheTablesOrderAndFoundByEitherId)
{
    EXPECT_THAT(Items.Collections(), ElementsAre(Key("tea"), Key("boat"), Key("royal")));
    EXPECT_EQ(Items.GetItemsByCollectionID("tea").size(), 3);
    EXPECT_EQ(Items.TryGetCollectionData("tea")->MainItem()->ID(), "set");
    EXPECT_EQ(Items.TryGetCollectionData("boat")->MainItem(), nullptr);
    EXPECT_TRUE(Items.GetItemsByCollectionID("").empty());

    EXPECT_EQ(Items.TryGetByFieldItemID("teacup")->ID(), "cup");
    // Both pot and stray name teapot as their field item, and the later row wins.
    EXPECT_EQ(Items.TryGetByFieldItemID("teapot")->ID(), "stray");
    EXPECT_EQ(Items.TryGetByFieldItemID(""), nullptr);
}

TEST_F(CollectionsTest, TheStartAddsOnlyCollectionsThatTheSaveLacks)
{
    // The save knows tea with the cup alone. The start leaves that collection as it is, without
    // adding the pot, and adds boat. Royal stays out, as its only row is a main item.
    Model().SetItem("tea", "cup", true);

    const CollectionsUserModelEntryPoint start{Items, Saved};

    EXPECT_THAT(Describe(), ElementsAre("tea: cup!", "boat: net"));
}

TEST_F(CollectionsTest, TheTabCallsFromAFindUntilItIsSeenAndFromCompletionUntilTheClaim)
{
    const CollectionsUserModelEntryPoint start{Items, Saved};
    const auto isCalling = start.IsAnyRewardReadyToClaim();
    for (const char* ignored : {"", "unknown", "stray"})
        Receiver.ReceiveFoundItem(ignored);
    EXPECT_THAT(Describe(), ElementsAre("tea: cup pot", "boat: net"));
    EXPECT_FALSE(isCalling.Value());

    Receiver.ReceiveFoundItem("cup");
    EXPECT_TRUE(isCalling.Value());
    // Clearing this flag stands for the player having seen the find. With only one of tea's two
    // items found, nothing else keeps the signal on.
    Model().NotShownInWindowItemExists.Set(false);
    EXPECT_FALSE(isCalling.Value());

    Receiver.ReceiveFoundItem("pot");
    // The pot was the last item missing from tea, so the signal now stays on with the flag
    // cleared, until the reward is claimed. The main item, set, is not among the items to be
    // found.
    Model().NotShownInWindowItemExists.Set(false);
    EXPECT_TRUE(isCalling.Value());
    Model().Collections().at("tea")->TrySetRewardAsClaimed();
    EXPECT_FALSE(isCalling.Value());
}

TEST_F(CollectionsTest, ACompleteCollectionThatTheTableHasLostDoesNotCall)
{
    Model().SetItem("lost", "thimble", true);
    Model().NotShownInWindowItemExists.Set(false);

    // The outer parentheses keep the comma between the braces from splitting the macro's argument.
    // With the flag cleared, only the complete collection could still raise the signal.
    EXPECT_FALSE((CollectionsUserModelEntryPoint{Items, Saved}.IsAnyRewardReadyToClaim().Value()));
}
}
}
