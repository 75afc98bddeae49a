/*
 * Checks which item or producer a hint picks, and the circle that is put on a marked one. The
 * first tests ask the locator directly and compare models by address; the others mark models and
 * look for a CircleHintView below their views. A circle appears a frame after the mark, so those
 * tests run frames before they look.
 */
#include "episode/hints/CircleHintView.h"
#include "episode/hints/EpisodeItemLocator.h"
#include "episode/items/ItemMessages.h"
#include "support/Allocations.h"
#include "support/FieldTest.h"
#include "support/LogCapture.h"

namespace Vasker::Episode
{
namespace
{
class Hints : public FieldTest
{
protected:
    IEpisodeItemLocator& Locator() const { return Service<IEpisodeItemLocator>(); }
    // Null when there is nothing to pick, as an empty LocatedItem has no model. Distances are
    // measured from the origin.
    IMarkableModel* Nearest() const { return Locator().FindNearestUnmarked({}).value_or(LocatedItem{}).Model.get(); }
    IMarkableModel* Farthest() const { return Locator().FindFarthest({}).value_or(LocatedItem{}).Model.get(); }
    static Ref<CircleHintView> CircleOn(Node& view) { return view.GetComponentInChildren<CircleHintView>(); }
};

TEST_F(Hints, PickItemsBeforeProducersAndTheEarlierOfTwoEquals)
{
    // Items lie 4, 2, 2 and 4 units from the origin, producers 6 and 1. The producer at 1 is
    // nearer than any item and still has to wait until no unmarked item is left; of the two items
    // at 2 the earlier wins.
    Play(ItemAt("cup", "4 0") + ItemAt("cup", "2 0") + ItemAt("cup", "-2 0") + ItemAt("cup", "-4 0") +
         ProducerAt("key", "0 6") + ProducerAt("key", "0 1"));
    EXPECT_EQ(Nearest(), &Item(1));
    Item(1).Mark();
    EXPECT_EQ(Nearest(), &Item(2));
    Item(2).Find();
    Item(0).Mark();
    EXPECT_EQ(Nearest(), &Item(3));
    // The farthest search takes marked items as well: item 0 is marked, lies as far out as item 3
    // and comes first.
    EXPECT_EQ(Farthest(), &Item(0));

    Item(3).Mark();
    EXPECT_EQ(Nearest(), &Producer(1));
    EXPECT_EQ(Locator().FindNearestUnmarked({})->Position, (Vector2{0, 1}));
    Producer(1).Mark();
    Producer(0).Mark();
    EXPECT_EQ(Nearest(), nullptr);

    for (const int index : {0, 1, 3})
        Item(index).Find();
    EXPECT_EQ(Farthest(), &Producer(0));
    Producer(0).Produce();
    // The produced item is numbered after the four placed ones and, as an item, goes before the
    // producers again.
    EXPECT_EQ(Nearest(), &Item(4));
    Item(4).Find();
    EXPECT_EQ(Farthest(), &Producer(1));
}

TEST_F(Hints, KnowWhereAModelIsOrWarn)
{
    Play(ItemAt("cup", "4 0") + ProducerAt("key", "0 6"));
    LogCapture warnings{LogLevel::Warning};
    EXPECT_EQ(Locator().GetPositionFor(Item(0)), (Vector2{4, 0}));
    EXPECT_EQ(Locator().GetPositionFor(Producer()), (Vector2{0, 6}));
    // This item is still inside the producer and has no place of its own, so the answer is zero,
    // with a warning.
    EXPECT_EQ(Locator().GetPositionFor(Item(1)), Vector2{});
    EXPECT_THAT(warnings.Take(),
                testing::ElementsAre("[Locator] Can't find position for model of type SearchedItemModelInProducer"));
}

TEST_F(Hints, CircleAnItemAtOneSizeUntilItIsFound)
{
    // The collider's centre (0.5, 1) under the mirrored scale (-2, 2) lies at (-1, 2). The circle
    // must have a world scale of 1.5 on this item and on the one scaled by 0.5 alike.
    Play(R"(<Node scale="-2 2"><BoxCollider2D offset="0.5 1" size="3 3"/><SpriteRenderer sprite="thing"/>
        <SearchedItemView ID="cup"/></Node>)" +
         ItemAt("cup", "4 0", R"(scale="0.5")"));
    int announced = 0;
    On<MarkedItemMessage>([&](const auto&) { ++announced; });
    Item(0).Mark();
    EXPECT_FALSE(CircleOn(View(0)));
    RunFrames();
    const Ref<CircleHintView> circle = CircleOn(View(0));
    EXPECT_THAT(circle->Transform().Position(), IsAbout(Vector2{-1, 2}));
    EXPECT_FLOAT_EQ(circle->Transform().WorldScale().y, 1.5f);
    EXPECT_EQ(announced, 1);
    RunFrames(2);
    EXPECT_EQ(AllocationsOf([this] { RunFrames(5); }), 0);

    Item(0).Find();
    EXPECT_FALSE(CircleOn(View(0)));
    Item(0).Mark();
    Item(1).Mark();
    RunFrames();
    EXPECT_FALSE(CircleOn(View(0)));
    // The circle of the found item is used again. Marking item 0 after it was found brings no
    // circle back.
    EXPECT_EQ(CircleOn(View(1)), circle);
    EXPECT_FLOAT_EQ(circle->Transform().WorldScale().y, 1.5f);
}

TEST_F(Hints, CircleAProducerUntilItIsEmpty)
{
    Play(ProducerAt("key", "0 0", "MoveToPoint"));
    Node& box = Items().TryGetProducerView(Producer())->Transform();
    Producer().Mark();
    Producer().Produce();
    RunFrames();
    EXPECT_TRUE(CircleOn(box));
    // After the first Produce the circle stays; this second one empties the producer, and the
    // circle has to go.
    Producer().Produce();
    RunFrames();
    EXPECT_FALSE(CircleOn(box));
}

TEST_F(Hints, FitAnItemThatWasMarkedWhileStillInsideItsProducer)
{
    for (const std::string_view type : {"AnimatorTap", "MoveToPoint"})
    {
        Play(ProducerAt("key", "0 0", type));
        Producer().Produce();
        // The nearest unmarked one is the item just produced. It is marked before it has settled,
        // and the circle must still have the usual size once it has.
        Nearest()->Mark();
        RunFor(1.5s);
        EXPECT_THAT(CircleOn(View(0))->Transform().WorldScale(), IsAbout(Vector2{1.5f})) << type;
        Model().EpisodeUserModel().Complete();
    }
}
}
}
