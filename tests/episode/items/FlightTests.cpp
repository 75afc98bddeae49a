/*
 * Follows found items from the field into their slot, and through the cases in which a flight is
 * changed, skipped or broken off. Finding a model starts the flight of its view, which takes 0.6
 * seconds, and HasLanded tells whether the item has been counted. Positions are compared halfway,
 * at 0.3 seconds, and at the end. However a flight ends, the item must count as landed.
 */
#include "support/FieldTest.h"
#include "support/LogCapture.h"

namespace Vasker::Episode
{
namespace
{
using Flight = FieldTest;

TEST_F(Flight, CurvesIntoTheSlotAboveTheHudAndCountsOnLanding)
{
    AddSolidSprite("wide", "red", {200, 100});
    Play(R"(<Node position="-4 0"><SpriteRenderer sprite="wide"/><SearchedItemView ID="cup"/></Node>)" +
         ItemAt("cup", "4 0"));
    Item(0).Find();
    Item(1).Find();
    // Half of the flight. The two items start as mirror images of each other, so their places must
    // mirror each other too.
    RunFor(0.3s);

    // An eighth of the start, three of the control point, and half of the slot.
    EXPECT_THAT(View(0).Position(), IsAbout(Vector2{-1.25f, -3.25f}));
    EXPECT_THAT(View(1).Position(), IsAbout(Vector2{1.25f, -3.25f}));
    EXPECT_EQ(View(0).GetComponent<SortingGroup>()->SortingLayerName(), "HUD");
    EXPECT_EQ(Rendering().TopNodeAt(Hand::At(&View(0)))->Name(), "Episode");
    EXPECT_FALSE(HasLanded(0));

    RunFor(0.3s);
    EXPECT_TRUE(HasLanded(0));
    EXPECT_FALSE(View(0).IsActive());
    EXPECT_THAT(View(0).Position(), IsAbout(SlotPlace));
    EXPECT_THAT(View(0).LocalScale(), IsAbout(Vector2{40 / std::sqrt(3.0f)}));
}

TEST_F(Flight, FollowsTheSlotWhenTheCameraMoves)
{
    Play(ItemAt("cup", "0 0"));
    Item(0).Find();
    RunFor(0.3s);
    // Moved halfway through. The item still has to end exactly on the slot, so the goal can't be
    // fixed when the flight starts.
    ActiveScene().Roots().front()->SetPosition(Vector2{3, 1});
    RunFor(0.3s);
    EXPECT_THAT(View(0).Position(), IsAbout(SlotPlace + Vector2(3, 1)));
}

TEST_F(Flight, NeitherJumpsNorTurnsOverWhenItLeavesAMirroredAndTurnedVignette)
{
    Play(R"(<Node scale="-1.5 1.5" rotation="30">)" + ItemAt("cup", "1 1", R"(rotation="20")") + "</Node>");
    const Affine before = View(0).LocalToWorld();
    Item(0).Find();
    // Checked before any frame has run: moving the view out of its mirrored and turned parent must
    // leave its place, angle and size in the world as they were.
    EXPECT_THAT(View(0).Position(), IsAbout(before.Origin));
    EXPECT_THAT(View(0).LocalToWorld().AxisX, IsAbout(before.AxisX));

    RunFor(0.6s);
    const Affine after = View(0).LocalToWorld();
    // Normalized, because the flight may change the size but not the direction. Both axes are
    // needed: a lost mirroring could leave one of them as it was.
    EXPECT_THAT(glm::normalize(after.AxisX), IsAbout(glm::normalize(before.AxisX)));
    EXPECT_THAT(glm::normalize(after.AxisY), IsAbout(glm::normalize(before.AxisY)));
    EXPECT_THAT(after.Origin, IsAbout(SlotPlace));
}

TEST_F(Flight, HopsToAnIntermediatePointFirst)
{
    Play(ItemAt("cup", "-4 0"));
    ViewModel(0).SetIntermediateFlyPoint({4, 0, 0});
    Item(0).Find();
    // The hop takes 0.4 seconds, so this is its middle. The item is above the straight line and
    // past halfway by then, and may not leave for the slot before the hop is over.
    RunFor(0.2s);
    EXPECT_THAT(View(0).Position(), IsAbout(Vector2{1.5f, 0.75f}));
    EXPECT_FALSE(ViewModel(0).IsReadyToFlyToGoal().Value());

    RunFor(0.2s);
    EXPECT_THAT(View(0).Position(), IsAbout(Vector2{4, 0}));
    EXPECT_TRUE(ViewModel(0).IsReadyToFlyToGoal().Value());
    RunFor(0.6s);
    EXPECT_TRUE(HasLanded(0));
}

TEST_F(Flight, IsSkippedWithoutASlotOrASize)
{
    Play(ItemAt("stray", "0 0") + R"(<Node><SearchedItemView ID="cup"/></Node>)");
    // No slot belongs to "stray", so the item is hidden and counted at once, without a frame
    // passing.
    Item(0).Find();
    EXPECT_FALSE(View(0).IsActive());
    EXPECT_TRUE(HasLanded(0));

    LogCapture warnings{LogLevel::Warning};
    const Ref<Node> view = &View(1);
    // Takes the collider away in the middle of Find, when the sorting layer changes. The view has
    // no sprite, so nothing is left to measure. The item then stays visible where it is, but is
    // counted.
    ViewModel(1)
        .SortingLayerData()
        .Changes()
        .Subscribe([view] { view->GetComponent<BoxCollider2D>()->DestroyImmediate(); })
        .AddTo(Scope);
    Item(1).Find();
    EXPECT_THAT(warnings.Take(), testing::ElementsAre("[FoundItemAnimator] Could not determine size for item 'cup'"));
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(HasLanded(1));
}

TEST_F(Flight, StopsWhereItIsWhenTheSceneIsCancelled)
{
    Play(ItemAt("cup", "0 0") + ItemAt("cup", "2 0"));
    ViewModel(1).SetIntermediateFlyPoint({4, 0, 0});
    Item(0).Find();
    Item(1).Find();
    // Item 0 is now on its way to the slot and item 1 still on its hop, so the cancellation meets
    // both stages. It has to stop the tweens at once and count both items.
    RunFor(0.2s);
    Service<SceneCancellationTokenProvider>().Dispose();
    EXPECT_EQ(Live.Tweens, 0);
    for (const int index : {0, 1})
    {
        EXPECT_TRUE(HasLanded(index));
        EXPECT_TRUE(View(index).IsActive());
    }
}

TEST_F(Flight, EndsQuietlyWhenItsSlotGoes)
{
    Play(ItemAt("cup", "0 0"));
    Item(0).Find();
    RunFor(0.2s);
    // The slot is found through the view's parent, because the view was moved next to it for the
    // flight.
    View(0).Parent()->Find("Slot")->DestroyImmediate();
    RunFrames(2);
    EXPECT_TRUE(HasLanded(0));
    EXPECT_FALSE(View(0).IsActive());
}
}
}
