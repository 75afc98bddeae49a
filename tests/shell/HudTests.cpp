/*
 * Tests the panel of goals, the bubbles that name items and the marks of wrong taps, all during
 * the third episode. Items are found either by pointer or by calling Find on their models, and the
 * results are read from the views: texts, scales and rectangles on the screen. Many checks depend
 * on time, since a find counts when it lands and bubbles and marks go after about three seconds.
 * Views are looked up anew by item ID where a panel may have been replaced.
 */
#include "engine/render/Renderer.h"
#include "episode/camera/CameraFocusService.h"
#include "episode/camera/MainCameraOnAnySceneProvider.h"
#include "episode/camera/TouchProviderView.h"
#include "episode/goals/GoalsUIController.h"
#include "episode/goals/ItemNameBubbleView.h"
#include "episode/items/IEpisodeItemsProvider.h"
#include "episode/items/SearchedItemView.h"
#include "episode/items/SearchedItemViewModel.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "episode/wrongtaps/MessageWrongTap.h"
#include "episode/wrongtaps/WrongMarker.h"
#include "shell/GameTest.h"
#include "support/Allocations.h"
#include "support/Hand.h"

#include <glm/geometric.hpp>

namespace Vasker::Shell
{
namespace
{
using namespace Episode;

/// In the third episode, which asks for more kinds than the panel shows at once.
class Hud : public GameTest
{
protected:
    // Each test thus begins on the open field, with a moment for the panel to settle.
    Hud()
    {
        Start(Playtest::PointerKind::Finger);
        Play(3);
        Me().Wait(0.1s);
    }

    SharedEpisodeModel Model() { return Service<ILaunchedEpisodeModelProvider>().EpisodeModel(); }
    Ref<GoalViewsContainer> Panel() { return Me().Find<GoalViewsContainer>(); }
    // Empty when the panel has no slot for that kind.
    Ref<IGoalViewItem> SlotOf(const std::string& id) { return Service<IGoalProvider>().TryGetViewByItemId(id); }
    Rect OnScreen(Node& node) { return Me().Game().Rendering().ScreenRectOf(node); }
    Rect OnScreen(const Ref<IGoalViewItem>& slot) { return OnScreen(slot->BGRectTransform()->HostObject()); }
    std::vector<Ref<ItemNameBubbleView>> Bubbles() { return Me().FindAll<ItemNameBubbleView>(); }
    Rect BodyOf(const ItemNameBubbleView& bubble) { return OnScreen(*bubble.HostObject().Find("Body")); }
    std::string NameOf(const std::string& id)
    {
        return Service<IItemDataProvider>().TryGetItemDataByID(id)->ItemName();
    }
    bool IsCollectible(const std::string& id) { return Service<ICollectionItemDataProvider>().TryGetByFieldItemID(id); }

    /// In the order of their slots.
    std::vector<std::string> Kinds(bool collectible = false)
    {
        std::vector<std::string> ids;
        // Kept in a local so that it outlives the loop over its entries.
        const ItemProgresses progresses = Model()->Progresses();
        for (const auto& [id, progress] : progresses.Entries())
        {
            if (IsCollectible(id) == collectible)
                ids.push_back(id);
        }
        return ids;
    }

    /// Those that lie in the open.
    std::vector<std::shared_ptr<ISearchedItemModel>> ItemsOf(const std::string& id)
    {
        // Goes by the views on the field, so items still held by a producer are missing from the
        // list.
        std::vector<std::shared_ptr<ISearchedItemModel>> items;
        for (const auto& [item, view] : Service<IEpisodeItemsProvider>().ViewsByModels())
        {
            if (item->ID() == id)
                items.push_back(item);
        }
        return items;
    }

    /// The first of which no producer holds any.
    std::string KindInTheOpen()
    {
        for (const std::string& id : Kinds())
        {
            // The target counts all items of a kind. If 4 are wanted and 3 have a view, a producer
            // holds the fourth and the kind is passed over.
            if (std::ssize(ItemsOf(id)) == Model()->Progresses().Entries().at(id).Target)
                return id;
        }
        throw std::runtime_error{"No such kind"};
    }

    /// A point of the screen with nothing to tap.
    Vector2 BareGround()
    {
        // Tries 40 points along one row, from x 100 to 490, and takes the first whose topmost node
        // is the field's own touch area. The answer holds for the present camera, so ask again
        // after it has moved.
        for (Vector2 point{100, 500}; point.x < 500; point.x += 10)
        {
            if (Me().Game().Rendering().TopNodeAt(point)->GetComponent<TouchProviderView>())
                return point;
        }
        throw std::runtime_error{"No bare ground"};
    }
};

TEST_F(Hud, ASlotCountsEachFindAsItLandsAndIsTickedStillOnTheNextVisit)
{
    const std::string id = KindInTheOpen();
    const auto items = ItemsOf(id);
    const int count = static_cast<int>(items.size());
    const int total = Searcher().ItemsLeft();
    const Ref<IGoalViewItem> slot = SlotOf(id);
    EXPECT_EQ(Panel()->EpisodeName->Text(), "Market Lane: Episode 3");

    // All are found in the same frame, yet the texts must still show none: a find counts when it
    // lands in the slot, not when it is made.
    for (const auto& item : items)
        item->Find();
    Me().Wait(0.1s);
    EXPECT_EQ(slot->ProgressText()->Text(), CountText({count, 0}));
    EXPECT_EQ(Panel()->FoundObjectsCount->Text(), CountText({total, 0}));
    EXPECT_FALSE(slot->CompletionMarker()->HostObject().IsActive());

    Me().WaitFor("the bounce", [&] { return slot->ProgressText()->Transform().LocalScale().x > 1.1f; });
    // The second round leaves and plays the episode again, which makes a new panel. The slot is
    // therefore looked up each time and the one from above is no longer used.
    for (const bool isNextVisit : {false, true})
    {
        if (isNextVisit)
        {
            Leave();
            Play(3);
        }
        Me().Wait(1s);
        EXPECT_EQ(SlotOf(id)->ProgressText()->Text(), CountText({count, count}));
        EXPECT_EQ(SlotOf(id)->ProgressText()->CurrentColor(), Color::Parse("#A49D90"));
        // The bounce must end at exactly the original size.
        EXPECT_EQ(SlotOf(id)->ProgressText()->Transform().LocalScale().x, 1);
        EXPECT_TRUE(SlotOf(id)->CompletionMarker()->HostObject().IsActive());
        EXPECT_EQ(Panel()->FoundObjectsCount->Text(), CountText({total, count}));
    }
}

TEST_F(Hud, TheStripShowsThatThereIsMoreAndScrollsToAFindButNotForTheKeepsake)
{
    Node& strip = Panel()->ScrollRect->HostObject();
    const auto shareInSight = [&](const std::string& id) {
        const Rect slot = OnScreen(SlotOf(id));
        // The part of the slot's width that lies within the strip, so a slot cut in half gives
        // 0.5. The overlap is held at 0 or more for slots wholly outside.
        return std::max(0.0f, slot.Intersection(OnScreen(strip)).Width()) / slot.Width();
    };
    std::vector<std::string> kinds = Kinds();
    EXPECT_FLOAT_EQ(shareInSight(kinds[0]), 1);
    // The fifth slot is cut by the edge at about its middle, which tells the player that the strip
    // goes on.
    EXPECT_NEAR(shareInSight(kinds[4]), 0.5, 0.1);
    EXPECT_FALSE(strip.Find("MoreBefore")->IsActive());
    EXPECT_TRUE(strip.Find("MoreAfter")->IsActive());

    const std::string keepsake = Kinds(true).at(0);
    EXPECT_EQ(SlotOf(keepsake), Panel()->GoalViewItemCollection);
    // The keepsake has a slot of its own outside the strip, so the strip holds as many slots as
    // there are other kinds.
    EXPECT_EQ(Panel()->ItemsRoot->Children().size(), kinds.size());
    ItemsOf(keepsake).at(0)->Find();
    Me().Wait(2s);
    // The find of the keepsake must leave the strip where it was.
    EXPECT_FLOAT_EQ(shareInSight(kinds[0]), 1);
    EXPECT_EQ(SlotOf(keepsake)->ProgressText()->Text(), "1/1");

    // Kinds with no item on the field can't be found here, so they are dropped and the last one
    // left is used.
    std::erase_if(kinds, [&](const std::string& id) { return ItemsOf(id).empty(); });
    // Without this the scroll would prove nothing, as the slot might have been in view from the
    // start.
    ASSERT_LT(shareInSight(kinds.back()), 0.6);
    ItemsOf(kinds.back()).front()->Find();
    Me().Wait(0.3s);
    EXPECT_FLOAT_EQ(shareInSight(kinds.back()), 1);
    EXPECT_TRUE(strip.Find("MoreBefore")->IsActive());
}

TEST_F(Hud, ANewPanelReplacesTheOldWithItsBubbleAndHidesAnUnneededKeepsakeSlot)
{
    const std::string id = Kinds().front();
    // Puts up a bubble that belongs to the old panel, so that its removal can be seen.
    Me().Tap(OnScreen(SlotOf(id)).Center());
    ReactiveDictionary<std::string, Progress> progresses;
    // Four wanted and one found, which the slot must write as "1/4".
    progresses.Set(id, {4, 1});
    Service<IGoalsUIController>().CreateGoals(progresses);
    Me().Wait(0.1s);

    EXPECT_THAT(Bubbles(), testing::IsEmpty());
    EXPECT_EQ(Me().FindAll<GoalViewItem>().size(), 1u);
    EXPECT_EQ(SlotOf(id)->ProgressText()->Text(), "1/4");
    // 270 is the middle of a screen 540 wide: a lone slot is centred.
    EXPECT_NEAR(OnScreen(SlotOf(id)).Center().x, 270, 2);
    EXPECT_FALSE(SlotOf(Kinds().back()));

    // This kind is in the episode but not in the new panel, so its find may not change the total.
    ItemsOf(Kinds()[1]).at(0)->Find();
    Me().Wait(2s);
    EXPECT_EQ(Panel()->FoundObjectsCount->Text(), "1/4");
}

TEST_F(Hud, OneBubbleNamesTheGoalTappedLastAndStaysOnTheScreen)
{
    for (const std::string& id : {Kinds().front(), Kinds(true).at(0)})
    {
        Me().Tap(OnScreen(SlotOf(id)).Center());
        // A bubble lasts about three seconds, so the first is still up when the second goal is
        // tapped. Finding just one means that the tap replaced it.
        Me().Wait(2s);
        ASSERT_EQ(Bubbles().size(), 1u);
        const ItemNameBubbleView& bubble = *Bubbles().front();
        EXPECT_EQ(bubble.TextItemName->Text(), NameOf(id));
        EXPECT_FALSE(bubble.TextCountContainer->IsActive());
        // The bubble stands outside the scrolled strip.
        EXPECT_FALSE(bubble.HostObject().IsUnder(Panel()->ScrollRect->HostObject()));
        EXPECT_GT(BodyOf(bubble).Min.x, 0);
        EXPECT_LT(BodyOf(bubble).Max.x, 540);
        // The y axis points up, so the body lies above the slot.
        EXPECT_GT(BodyOf(bubble).Min.y, OnScreen(SlotOf(id)).Max.y);
        // The body may be pushed sideways to stay on the screen, but the tail has to keep pointing
        // at the slot.
        EXPECT_NEAR(OnScreen(*bubble.HostObject().Find("Tail")).Center().x, OnScreen(SlotOf(id)).Center().x, 5);
    }
    Me().Wait(1.1s);
    EXPECT_THAT(Bubbles(), testing::IsEmpty());
}

TEST_F(Hud, AFindsBubbleStaysOnTheFieldAtOneSizeAndWaitsForAnItemThatHopsFirst)
{
    const std::string id = KindInTheOpen();
    const auto items = ItemsOf(id);
    const Vector2 place{Service<IEpisodeItemsProvider>().TryGetView(*items[0])->Transform().Position()};
    // Brings the first item into the middle of the view, so that its bubble is on the screen.
    Service<ICameraFocusService>().MoveAndZoomImmediately(place, 8);

    // The same bubble has named a goal before.
    Me().Tap(OnScreen(SlotOf(id)).Center());
    // Long enough for the goal's bubble to go, so the one counted next belongs to the find.
    Me().Wait(3.1s);
    items[0]->Find();
    Me().Wait(0.5s);
    ASSERT_EQ(Bubbles().size(), 1u);
    const Ref<ItemNameBubbleView> bubble = Bubbles().front();
    EXPECT_EQ(bubble->TextItemName->Text(), NameOf(id));
    EXPECT_TRUE(bubble->TextCountContainer->IsActive());
    EXPECT_EQ(bubble->TextCount->Text(), CountText({static_cast<int>(items.size()), 1}));

    // Zooming changes the scale of the field but not the bubble's size on the screen. It also
    // stays put on the field, one unit above the place of the item.
    const float width = BodyOf(*bubble).Width();
    Me().Zoom(-5);
    EXPECT_NEAR(BodyOf(*bubble).Width(), width, 0.1);
    EXPECT_NEAR(bubble->Transform().Position().y, place.y + 1, 0.01);

    const auto hopping = Service<IEpisodeItemsProvider>().TryGetViewModel(*items.at(1));
    // With such a point set, the item first hops there and flies to its goal afterwards. Its
    // bubble must wait for the end of the hop: one bubble right after the find, two once the item
    // is ready to fly.
    hopping->SetIntermediateFlyPoint({place, 0});
    items[1]->Find();
    EXPECT_EQ(Bubbles().size(), 1u);
    Me().WaitFor("the hop", [&] { return hopping->IsReadyToFlyToGoal().Value(); });
    EXPECT_EQ(Bubbles().size(), 2u);
    Me().Wait(3.1s);
    EXPECT_THAT(Bubbles(), testing::IsEmpty());
}

TEST_F(Hud, OnlyAShortStillTapOnBareGroundIsWrongAndEachIsMarkedForThreeSeconds)
{
    // The counting begins here, so it must come before the first tap.
    const int& wrongTaps = Count<MessageWrongTap>();
    Searcher().FindOne();
    Hand finger{Device()};
    finger.Down(BareGround());
    // Held for too long to be a tap.
    Me().Wait(0.5s);
    finger.Up();
    // The camera is locked so that the flick can't move it. A finger that travels 20 units must
    // still not count as a tap.
    Service<ICameraMove>().SetLocked(true);
    finger.Flick(BareGround(), {0, 20});
    EXPECT_EQ(wrongTaps, 0);

    const Vector2 point = BareGround();
    finger.Tap(point);
    ASSERT_EQ(Me().FindAll<WrongMarker>().size(), 1u);
    EXPECT_LT(glm::distance(Me().CentreOf(Me().Find<WrongMarker>()->HostObject()), point), 1);
    Me().Wait(2s);
    // The second tap lands on the first marker, which must not catch it. With taps at 0 and 2
    // seconds, the first marker is gone at 3.1 while the second is 1.1 old, and at 5.1 both are
    // gone.
    finger.Tap(point);
    EXPECT_EQ(Me().FindAll<WrongMarker>().size(), 2u);
    Me().Wait(1.1s);
    EXPECT_EQ(Me().FindAll<WrongMarker>().size(), 1u);
    Me().Wait(2s);
    EXPECT_THAT(Me().FindAll<WrongMarker>(), testing::IsEmpty());
    EXPECT_EQ(wrongTaps, 2);
}

TEST_F(Hud, NothingIsTappedThroughTheBottomPanel)
{
    const int& wrongTaps = Count<MessageWrongTap>();
    const int& finds = Count<MessageItemFound>();
    const Ref<Camera> camera = Service<IMainCameraOnAnySceneProvider>().MainCameraExists();
    const Ref<SearchedItemView> item = Me().Find<SearchedItemView>();
    // With the clamp on, the camera could not go far enough to bring the item under the panel.
    Service<ICameraClamp>().SetAutoClampEnabled(false);

    const Vector2 title = Me().CentreOf(Panel()->EpisodeName->HostObject());
    for (const Vector2& point : {OnScreen(SlotOf(Kinds().front())).Center(), title, Vector2{2, 2}, Vector2{370, 148}})
    {
        // The way in the world from the tapped point to the item. With the item at (5, 3) and the
        // point at (1, -4) the camera moves by (4, 7), and the item then lies exactly under the
        // point.
        const Vector2 way = camera->ScreenToWorld(Me().CentreOf(item->HostObject())) - camera->ScreenToWorld(point);
        camera->Transform().SetPosition(Vector2{camera->Transform().Position()} + way);
        Me().Tap(point);
    }
    // Neither count can be negative, so a sum of 0 means that no tap was taken as a find or as a
    // wrong one.
    EXPECT_EQ(finds + wrongTaps, 0);
}

TEST_F(Hud, AllocatesNothingWhileItsBubblesAreUp)
{
    Searcher().FindOne();
    Me().Wait(1.5s);
    Me().Find<TouchProviderView>()->HostObject().SetActive(false);
    Me().Tap(OnScreen(Panel()->GoalViewItemCollection).Center());
    Me().Wait(0.5s);
    // One bubble is from the find and one from the goal, so the measurement covers both kinds. At
    // two seconds the older is still within its time.
    ASSERT_EQ(Bubbles().size(), 2u);
    EXPECT_EQ(AllocationsOf([&] { Me().Wait(0.5s); }), 0);
}

TEST_F(Hud, TheHomeButtonAbandonsTheEpisodeWithBubblesAndMarkersStillUp)
{
    const int& abandoned = Count<MessageEpisodeAbandoned>();
    Searcher().FindOne();
    Me().Tap(BareGround());
    Me().Tap(OnScreen(Panel()->GoalViewItemCollection).Center());
    Leave();
    // Outlasts the bubbles and markers that were up on leaving. If one of them still acted on the
    // closed scene and logged an error, the fixture would fail the test.
    Me().Wait(3s);
    EXPECT_EQ(Me().SceneName(), "Lobby");
    EXPECT_EQ(abandoned, 1);
}
}
}
