/*
 * Checks the life of items and producers within an episode: marking, producing, finding, and the
 * events sent on the way. The fixture writes each change it watches into Events as a short word,
 * so a test compares both what happened and in which order. Some handlers complete the episode in
 * the middle of a call, which takes the last owner away from the object that is still running it.
 */
#include "data/progress/Progress.h"
#include "data/progress/SeasonUserModel.h"

#include <gmock/gmock.h>

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;

// A count below zero gives a box without items.
std::shared_ptr<ProducerModel> BoxOf(int count)
{
    const ProducerConfig config{"box", "key", ProducingType::MoveToPoint, count, UserInteractionType::Click};
    return std::make_shared<ProducerModel>(config, 0);
}

class ItemModelsTest : public testing::Test
{
protected:
    void Watch(const ReadOnlyReactiveProperty<bool>& flag, std::string name)
    {
        // A subscriber hears of later changes and not of the current value: a flag set before
        // Watch leaves no event. Scope holds the subscriptions and is declared after Events, so
        // they end before the list they write to is destroyed.
        flag.Changes()
            .Subscribe([this, name](bool isSet) { Events.push_back(isSet ? name : "not " + name); })
            .AddTo(Scope);
    }

    void WatchProduced(const ProducerModel& producer)
    {
        producer.Produced()
            .Subscribe([this](const ProducedItem& produced) {
                // By the time the event arrives the item must already count as produced.
                EXPECT_TRUE(produced.Item->IsProduced());
                EXPECT_EQ(produced.Item->IndexInGroupWithSameID(), produced.Index);
                Events.push_back(produced.Item->ID() + std::to_string(produced.Index));
            })
            .AddTo(Scope);
    }

    /// The season becomes their only owner, and lets go of them as soon as the flag changes.
    void CompleteEpisodeOn(const ReadOnlyReactiveProperty<bool>& flag, std::shared_ptr<EpisodeItemsUserModel> items)
    {
        // For the season to be the only owner, callers have to move their own pointers into the
        // items first. The parameter's share ends with this call.
        _season.EpisodeUserModel()->SetEpisodeItemsUserModel(items);
        flag.Changes().Subscribe([this](bool) { _season.CompleteEpisode(); }).AddTo(Scope);
    }

    std::vector<std::string> Events;
    CompositeDisposable Scope;

private:
    SeasonUserModel _season{"wood"};
};

TEST_F(ItemModelsTest, AnItemIsFoundOnceAndThenLosesItsMark)
{
    SearchedItemUserModel item{"kite", 0};
    Watch(item.IsSearchedItemFound(), "found");
    Watch(item.IsMarked(), "marked");

    // Repeating a call sends no second event. Finding sets the found flag first and clears the
    // mark after it.
    item.Mark();
    item.Mark();
    item.Find();
    item.Find();

    EXPECT_THAT(Events, ElementsAre("marked", "found", "not marked"));
}

TEST_F(ItemModelsTest, AProducerGivesUpItsItemsInOrderAndLosesItsMarkWithTheLast)
{
    const auto box = BoxOf(3);
    box->Mark();
    Watch(box->IsMarked(), "marked");
    WatchProduced(*box);

    // The fourth tap finds the box empty and does nothing. On the third the mark goes before the
    // last key is announced.
    for (int tap = 0; tap < 4; ++tap)
        box->Produce();

    EXPECT_THAT(Events, ElementsAre("key0", "key1", "not marked", "key2"));
    EXPECT_TRUE(BoxOf(-1)->AllItemsProduced());
}

TEST_F(ItemModelsTest, AProducerIsDoneOnlyWhenAllItsItemsAreOutAndFound)
{
    const auto box = BoxOf(3);
    const ProducerModel::Items& keys = box->ItemsInside();
    box->Produce();
    // An item can be found while it is still inside. It then leaves the list of items to be found,
    // but the producer isn't done until that item is out too.
    keys[2]->Find();

    EXPECT_THAT(box->ProducedNotFoundItems(), ElementsAre(keys[0]));
    EXPECT_THAT(box->NotProducedNotFoundItems(), ElementsAre(keys[1]));

    keys[0]->Find();
    keys[1]->Find();
    box->Produce();
    EXPECT_FALSE(box->AllItemsFound());
    box->Produce();
    EXPECT_TRUE(box->AllItemsFound());
}

TEST_F(ItemModelsTest, AnEpisodeListsWhatCanBeTappedAndKnowsWhereAnItemHides)
{
    const auto found = std::make_shared<SearchedItemUserModel>("kite", 0);
    const auto loose = std::make_shared<SearchedItemUserModel>("key", 0);
    const auto first = BoxOf(2);
    const auto second = BoxOf(2);
    const EpisodeItemsUserModel items{{found, loose}, {first, second}};
    found->Find();
    second->Produce();
    second->Produce();
    second->ItemsInside()[0]->Find();
    // This leaves the loose key, the first box's key 0 and the second box's key 1 to be tapped.
    // The first box's other key is still inside, and the rest are found.
    first->Produce();

    EXPECT_THAT(items.AllNotFoundSearchedItemsIncludingProduced(),
                ElementsAre(loose, first->ItemsInside()[0], second->ItemsInside()[1]));
    // A found item is still traced to its producer; a loose one gives null.
    EXPECT_EQ(items.IsItemInsideProducer(*second->ItemsInside()[0]), second);
    EXPECT_EQ(items.IsItemInsideProducer(*loose), nullptr);
}

TEST_F(ItemModelsTest, AFindMayCompleteTheEpisode)
{
    auto owned = std::make_shared<SearchedItemUserModel>("kite", 0);
    // The reference is taken before the pointer is moved away, as the test has no other way to
    // reach the item afterwards.
    SearchedItemUserModel& item = *owned;
    item.Mark();
    Watch(item.IsMarked(), "marked");
    CompleteEpisodeOn(item.IsSearchedItemFound(),
                      std::make_shared<EpisodeItemsUserModel>(IEpisodeItemsUserModel::SingleItems{std::move(owned)},
                                                              IEpisodeItemsUserModel::Producers{}));

    // Setting the found flag completes the episode, and the season drops the item during its own
    // Find. The item has to live until it has cleared its mark, which the event proves. The
    // reference mustn't be used after this call.
    item.Find();

    EXPECT_THAT(Events, ElementsAre("not marked"));
}

TEST_F(ItemModelsTest, ProducingMayCompleteTheEpisode)
{
    auto owned = BoxOf(1);
    ProducerModel& box = *owned;
    box.Mark();
    WatchProduced(box);
    CompleteEpisodeOn(box.IsMarked(),
                      std::make_shared<EpisodeItemsUserModel>(IEpisodeItemsUserModel::SingleItems{},
                                                              IEpisodeItemsUserModel::Producers{std::move(owned)}));

    // With one key inside, this tap clears the mark, which completes the episode before the key is
    // announced. The box has to outlive that step for "key0" to arrive.
    box.Produce();

    EXPECT_THAT(Events, ElementsAre("key0"));
}

TEST(Progress, IsCompletedFromItsTargetOn)
{
    // The target comes first: 1 of 2 isn't completed, and one step more makes 2 of 2, which is.
    // The current value may pass the target, as 5 of 2 shows.
    const Progress progress{2, 1};

    EXPECT_FALSE(progress.IsCompleted());
    EXPECT_TRUE(WithIncrementedCurrentValue(progress).IsCompleted());
    EXPECT_EQ(WithCurrent(progress, 5), (Progress{2, 5}));
}
}
}
