/*
 * Drives the collections tab through taps, drags and saved data, and reads back what its panels
 * show. Open enters the lobby and switches to the tab, while Receive reports finds through the
 * game's own service, before or after opening. Shelves condenses the panels into short strings,
 * ClaimButton does the same for the first panel's button, and Piece gives a node to press. Panels
 * come in the order tea, toys, food, which the indexes in the tests rely on.
 */
#include "LobbyTest.h"
#include "lobby/collections/CollectionsView.h"
#include "support/Eventually.h"
#include "windows/root/UIRootFactory.h"
#include "windows/tooltip/UITooltipView.h"

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

struct CollectionScreenTest : LobbyTest
{
    void Open()
    {
        Enter();
        TapTab(LobbyFeatureType::Collection);
    }

    void Receive(const Lines& items)
    {
        for (const std::string& item : items)
            Service<ICollectionsReceiver>().ReceiveFoundItem(item);
    }

    // Looked up anew on each call, as a tab switch or a destroyed panel can make an earlier list
    // stale.
    std::vector<Ref<CollectionPanelView>> Panels() const
    {
        return Hud("Screens")->GetComponentsInChildren<CollectionPanelView>();
    }

    Ref<Node> Piece(int panel, int index) const
    {
        // Both indexes count from zero and go through at, so a missing panel or piece throws
        // instead of reading past the end.
        return &Panels()
                    .at(panel)
                    ->ItemsParent->Transform()
                    .GetComponentsInChildren<CollectionItemView>()
                    .at(index)
                    ->HostObject();
    }

    /// A sign for each item: '.' for a contour, 'o' for one in colour, '!' for one with its alert.
    static std::string Signs(const RectTransform& parent)
    {
        std::string signs;
        for (const auto& item : parent.Transform().GetComponentsInChildren<CollectionItemView>())
        {
            const bool isContour = item->IconImage->CurrentMaterial().Kind == Shading::Contour;
            // The alert is tested first, so an item that has one reads '!' whatever its shading.
            signs += item->Alert->IsActive() ? '!' : isContour ? '.' : 'o';
        }
        return signs;
    }

    /// Each panel as "[main item] pieces".
    Lines Shelves() const
    {
        Lines shelves;
        for (const auto& panel : Panels())
            shelves.push_back("[" + Signs(*panel->MainItemParent) + "] " + Signs(*panel->ItemsParent));
        return shelves;
    }

    /// What the first panel's claim button shows.
    Lines ClaimButton() const
    {
        const CollectionClaimButtonView& view = *Shown<CollectionsView>()->FirstPanel()->CollectionClaimButtonView;
        Lines parts{view.Button->Sprite()->Name()};
        // The entry is there just while the button accepts presses, so ElementsAre also catches a
        // button that is wrongly pressable.
        if (view.Button->Button()->IsInteractable())
            parts.push_back("pressable");
        for (const Ref<Label>& label : view.HostObject().GetComponentsInChildren<Label>())
            parts.push_back(label->Text());
        return parts;
    }

    void Claim() { Tap(Panels().front()->CollectionClaimButtonView->Button->Transform()); }

    /// Empty while it is hidden.
    Ref<UITooltipView> Tooltip() const
    {
        return Service<IUIRootFactory>().UIRoot()->GetComponentInChildren<UITooltipView>();
    }
};

TEST_F(CollectionScreenTest, ShowsWhatIsFoundAndLeavesOutWhatTheTableLacks)
{
    // Neither the collection "lost" nor the item "spoon" is in the table. They stay in the save,
    // but no panel or piece may appear for them.
    SavedCollections().SetItem("lost", "thimble", true);
    SavedCollections().SetItem("tea", "spoon", true);
    Receive({"cup", "jug", "t1"});
    SavedCollections().Collections().at("tea")->Items().front()->IsShownAsFoundInWindow.Set(true);
    Open();
    // The tea set's main item is in colour because both its pieces are found; the cup is marked as
    // shown, so the jug alone has an alert. Toys has t1 only, so its main item stays a contour,
    // and food has no main item.
    EXPECT_THAT(Shelves(), ElementsAre("[o] o!", "[.] .!.....", "[] ."));
    EXPECT_EQ(Panels().front()->Title->Text(), "Set");

    // Looking at the tab does not use up the alerts: they are the same after a visit to another
    // one.
    TapTab(LobbyFeatureType::Home);
    TapTab(LobbyFeatureType::Collection);
    EXPECT_THAT(Shelves(), ElementsAre("[o] o!", "[.] .!.....", "[] ."));
}

TEST_F(CollectionScreenTest, TheButtonFollowsItsCollectionAndThePresentationOutlivesIt)
{
    Open();
    // Claiming an incomplete collection must change nothing. The pieces then arrive with the tab
    // open, so the button has to follow without being reopened; its 7 is the coin reward from the
    // table.
    Claim();
    EXPECT_THAT(ClaimButton(), ElementsAre("button_gray", StartsWith("Find every piece"), "Get Reward"));
    Receive({"cup", "jug"});
    EXPECT_THAT(ClaimButton(), ElementsAre("button_orange", "pressable", "7", "Get Reward"));
    Claim();
    EXPECT_THAT(ClaimButton(), ElementsAre("button_green_pale", StartsWith("Every piece"), "Completed"));

    int presented = 0;
    const Subscription counting = Service<IEffectsRewardsService>().OnAnimationEnd().Subscribe([&] { ++presented; });
    // The panel is destroyed right after the claim, and the reward's animation must still report
    // its end, once.
    Panels().front()->HostObject().Destroy();
    EXPECT_TRUE(Eventually([&] { return RunFrames(), presented == 1; }));
}

TEST_F(CollectionScreenTest, ARowShowsItsLastFindAndEachDragGoesToTheRowOrToTheList)
{
    Receive({"t0", "t5"});
    Open();
    const Node& row = Panels()[1]->ScrollRect->HostObject();
    // The later find, t5, is scrolled to the right edge of the row, 10 short of it.
    EXPECT_NEAR(OnScreen(*Piece(1, 5)).Max.x, OnScreen(row).Max.x - 10, 1);

    // Brings the second panel further up the list before the drags on it.
    Finger.Drag(Hand::At(Piece(0, 0)), {0, 450});
    const Vector2 start = Hand::At(Piece(1, 3));
    Finger.Drag(start, {60, 10});
    // A mostly sideways drag moves the row and not the list. The range allows for the part of the
    // 60 that passes before the drag is recognised.
    EXPECT_THAT(Hand::At(Piece(1, 3)).x - start.x, AllOf(Gt(40), Le(60)));
    EXPECT_NEAR(Hand::At(Piece(1, 3)).y, start.y, 0.1);

    const CollectionPanelView& panel = *Panels()[1];
    // Upward drags move the list from wherever they start, be it a piece, the main item or the
    // claim button, and must not count as taps that open a tooltip.
    for (const Ref<Node>& grip : {Piece(1, 3), Ref<Node>{&panel.MainItemParent->Transform()},
                                  Ref<Node>{&panel.CollectionClaimButtonView->Transform()}})
    {
        SCOPED_TRACE(grip->Name());
        const Vector2 before = Hand::At(grip);
        Finger.Drag(before, {10, 60});
        EXPECT_NEAR(Hand::At(grip).x, before.x, 0.1);
        EXPECT_THAT(Hand::At(grip).y - before.y, AllOf(Gt(40), Le(60)));
        EXPECT_FALSE(Tooltip());
    }

    // As a lesson does.
    Shown<CollectionsView>()->ScrollRect->SetEnabled(false);
    // With the list's scrolling off, the drag must not move the row either.
    const Vector2 held = Hand::At(Piece(1, 3));
    Finger.Drag(held, {0, 60});
    EXPECT_EQ(Hand::At(Piece(1, 3)), held);
}

TEST_F(CollectionScreenTest, ATapNamesAnItemWhereItNowIsUntilTheListOrTheTabChanges)
{
    Open();
    // The list is moved first, so a tooltip placed by the item's original position would miss. The
    // jug is tapped twice to show that its tooltip is there after a repeated tap too.
    Finger.Drag(Hand::At(Piece(0, 0)), {0, 200});
    for (const auto& [index, name] : {std::pair{0, "Cup"}, {1, "Jug"}, {1, "Jug"}})
    {
        Tap(*Piece(0, index));
        ASSERT_TRUE(Tooltip());
        EXPECT_EQ(Tooltip()->Text->Text(), name);
        const Rect item = OnScreen(*Piece(0, index));
        const Vector2 tip = Hand::At(&Tooltip()->HostObject());
        EXPECT_NEAR(tip.x, item.Center().x, 1);
        EXPECT_NEAR(tip.y, item.Max.y, 1);
    }

    // Scrolling by wheel hides the tooltip as well, since the item moves away from under it.
    Device.Input().Wheel(-1);
    RunFrames();
    EXPECT_FALSE(Tooltip());

    Tap(*Piece(0, 0));
    ASSERT_TRUE(Tooltip());
    TapTab(LobbyFeatureType::Home);
    EXPECT_FALSE(Tooltip());
}
}
}
