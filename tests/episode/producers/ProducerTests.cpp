/*
 * Drives producers, the field objects that let items out, through taps, elapsed time, interruption
 * and relaunch, and checks when an item is released, found, flying and landed. These are separate
 * states: a tap on the producer starts the release, a find counts at once, and the flight begins
 * only when the item is out. The timings in the tests are measured from the tap, the Produce call
 * or the pull, and moved on with RunFor.
 */
#include "engine/animation/Animator.h"
#include "episode/producers/ProducerControllers.h"
#include "support/FieldTest.h"

namespace Vasker::Episode
{
namespace
{
class Producers : public FieldTest
{
protected:
    bool IsReleased(int index) const { return ViewModel(index).IsProducedOrSingleByDefault().Value(); }
    // Being found is not enough to count as flying: the sorting layer data must be set as well,
    // which does not happen while the producer still holds the item back.
    bool IsFlying(int index) const { return ViewModel(index).SortingLayerData().Value() && !HasLanded(index); }
    Node& Box() const { return Items().TryGetProducerView(Producer())->Transform(); }

    /// What a magnet does.
    void Pull(int index)
    {
        // The interruption comes first, so that the producer lets go and the flight is not held
        // back. The fly point must be set before Find, because the flight starts inside that call.
        Items().TryGetProducerViewModel(Producer())->Interrupt(Item(index));
        ViewModel(index).SetIntermediateFlyPoint({-4, 4, 0});
        Item(index).Find();
    }
};

TEST_F(Producers, OpenOnATapAndStayOpenOnTheNextVisit)
{
    Play(ProducerAt("key", "0 0"));
    EXPECT_FALSE(Box().Find("Item")->IsActive());
    EXPECT_FALSE(Items().TryGetView(Item(0)));

    TapAt({0, 0});
    EXPECT_FALSE(IsFound(0));
    EXPECT_FALSE(IsReleased(0));
    EXPECT_TRUE(Box().Find("Dust")->IsActive());
    RunFor(0.5s);
    EXPECT_TRUE(IsReleased(0));
    EXPECT_FALSE(Box().Find("Dust")->IsActive());

    Relaunch();
    EXPECT_TRUE(IsReleased(0));
    EXPECT_THAT(View(0).Position(), IsAbout(Vector2{0, 2}));
    EXPECT_EQ(Box().GetComponent<Animator>()->CurrentState(1).Name, "");
    TapAt({0, 2});
    EXPECT_TRUE(IsFlying(0));

    Relaunch();
    EXPECT_FALSE(View(0).IsActive());
    EXPECT_EQ(Box().GetComponent<Animator>()->CurrentState().Name, "Tap");
}

TEST_F(Producers, HoldBackTheFlightOfAnItemThatIsStillComingOut)
{
    Play(ProducerAt("key", "0 0"));
    TapAt({0, 0});
    // The item is released at 0.5 s, so at 0.4 s the tap is counted as a find but the flight waits
    // for the remaining 0.1 s.
    RunFor(0.4s);
    TapAt({0, 2});
    EXPECT_TRUE(IsFound(0));
    EXPECT_FALSE(IsFlying(0));
    RunFor(0.1s);
    EXPECT_TRUE(IsFlying(0));
    RunFor(0.6s);
    EXPECT_THAT(View(0).Position(), IsAbout(SlotPlace));
}

TEST_F(Producers, LetGoAtOnceWhenInterruptedAtAnyMoment)
{
    for (const std::string_view type : {"AnimatorTap", "MoveToPoint"})
    {
        for (const Seconds moment : {Seconds{0}, Seconds{0.2}, Seconds{0.7}, Seconds{2}})
        {
            SCOPED_TRACE(fmt::format("{} after {} s", type, moment.count()));
            Play(ProducerAt("key", "0 0", type));
            Producer().Produce();
            RunFor(moment);
            Pull(0);
            EXPECT_TRUE(IsFlying(0));
            EXPECT_TRUE(View(0).IsActiveInHierarchy());

            // Counted from the pull, the item passes the fly point at 0.4 s, has landed by 1 s,
            // and its view is switched off by 2 s, whatever the producer was doing before.
            RunFor(0.4s);
            EXPECT_THAT(View(0).Position(), IsAbout(Vector2{-4, 4}));
            EXPECT_THAT(View(0).WorldScale(), IsAbout(Vector2{0.8f}));
            RunFor(0.6s);
            EXPECT_TRUE(HasLanded(0));
            RunFor(1s);
            EXPECT_FALSE(View(0).IsActive());
            Model().EpisodeUserModel().Complete();
        }
    }
}

TEST_F(Producers, CallBackOnceForACopyWhetherItArrivesOrIsInterrupted)
{
    // Still covered, on its way, and at its point.
    for (const Seconds moment : {Seconds{0.2}, Seconds{0.7}, Seconds{2}})
    {
        SCOPED_TRACE(moment.count());
        Play(ProducerAt("key", "0 0", "MoveToPoint"));
        IProducerController& controller = Items().TryGetProducerViewModel(Producer())->Controller();
        int calls = 0;
        controller.Produce(0, [&calls](SearchedItemView&) { ++calls; }, false);
        RunFor(moment);
        controller.Interrupt(0);
        // At 0.2 s and 0.7 s the interruption itself makes the one call. At 2 s the arrival has
        // already made it, and interrupting adds none.
        EXPECT_EQ(calls, 1);

        RunFor(2s);
        controller.Interrupt(0);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Producers, SendACopyToEachPointThatCannotBeTappedBeforeItIsSeen)
{
    Play(ProducerAt("key", "0 0", "MoveToPoint"));
    TapAt({0, 0});
    EXPECT_FALSE(View(0).IsActiveInHierarchy());
    EXPECT_FALSE(Items().TryGetView(Item(1)));
    TapAt({0, 0});
    EXPECT_FALSE(IsFound(0));

    // The second leaves after half a second, at 4 units a second.
    RunFor(1s);
    // By now the second copy has flown for 0.5 s, or 2 units, and is half way to its point at (4,
    // 2). The other 2 units end at 1.5 s, just before the 1.55 s reached next.
    EXPECT_THAT(View(1).Position(), IsAbout(Vector2{2, 2}));
    EXPECT_FALSE(IsReleased(1));
    RunFor(0.55s);
    EXPECT_TRUE(IsReleased(1));
    EXPECT_FALSE(Box().Find("Item")->IsActive());

    TapAt({4, 2});
    EXPECT_TRUE(IsFlying(1));
    EXPECT_FALSE(IsFound(0));
    TapAt({2, 2});
    EXPECT_TRUE(IsFlying(0));
}

TEST_F(Producers, PutACopyUprightAtItsDepthAndSizeUnderAnyParentAndOnTheNextVisit)
{
    // The parent's turn and mirror swap x and y. The last item stands in front of the first point.
    Play(R"(<Node scale="-1.5 1.5" rotation="-90">)" + ProducerAt("key", "0 -1", "MoveToPoint") + "</Node>" +
         ItemAt("cup", "1.5 3"));
    const auto check = [this] {
        EXPECT_EQ(Box().GetComponent<Animator>()->CurrentState().Name, "Tap");
        EXPECT_THAT(View(1).Position(), IsAbout(Vector2{1.5f, 3}));
        EXPECT_THAT(View(1).LocalToWorld().AxisX, IsAbout(Vector2{-1.2f, 0}));
        EXPECT_THAT(View(1).LocalToWorld().AxisY, IsAbout(Vector2{0, 1.2f}));

        // Puts the box at the same spot, so that the hit list shows the depth order from front to
        // back: the cup, the copy, the box. The cup is View(0) although it is written last, as
        // single items are numbered before those of producers.
        Box().SetPosition(View(1).Position());
        std::vector<Ref<Node>> hits = Rendering().NodesAt(Hand::At(&View(1)));
        hits.pop_back();
        EXPECT_THAT(hits, testing::ElementsAre(Ref{&View(0)}, Ref{&View(1)}, Ref{&Box()}));
    };

    // The producer's local (0, -1) is scaled to (0, -1.5) and turned to (-1.5, 0). Its first
    // point, 2 right and 2 up of it, is (2, 1) in the parent, then (-3, 1.5), then (1.5, 3), where
    // check expects the copy.
    TapAt({-1.5f, 0});
    RunFor(2s);
    check();
    Relaunch();
    check();
}

TEST_F(Producers, OfOneIdKeepTheirOwnItems)
{
    Play(ProducerAt("key", "-3 0") + ProducerAt("cup", "0 0") + ProducerAt("key", "3 0"));
    std::vector<std::string> produced;
    On<EpisodeItemProducedMessage>([&](const auto& message) { produced.push_back(message.ItemModel->ID()); });
    for (const float x : {-3.0f, 0.0f, 3.0f})
        TapAt({x, 0});
    EXPECT_THAT(produced, testing::ElementsAre("key", "cup", "key"));
}
}
}
