/*
 * Follows the pieces of a collection from being found to the reward for the full set, and checks
 * alerts, pay and saving along the way. The game is already running when a test body begins.
 * KillAndStart cuts it off and starts it again, so what is checked afterwards has to come from
 * saved data. Owned is compared with Unpaid and Paid to tell whether the reward was given.
 */
#include "data/saving/SaveTriggerProvider.h"
#include "engine/base/LiveCounts.h"
#include "engine/catalogue/Catalogue.h"
#include "lobby/alerts/UINavigationButtonAlertView.h"
#include "lobby/collections/CollectionsView.h"
#include "shell/GameTest.h"
#include "support/Allocations.h"
#include "windows/rewards/MessageRewardReceiveAnimation.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;

class CollectionTest : public GameTest
{
protected:
    /// Coins, magnets and compasses.
    using Purse = std::array<int, 3>;
    static constexpr Purse Unpaid{100, 2, 2};
    // The reward adds 100 coins, one magnet and one compass to Unpaid: three parts, as many as the
    // animations counted for one claim.
    static constexpr Purse Paid{200, 3, 3};

    CollectionTest() { Start(Playtest::PointerKind::Finger); }

    void OpenTab(std::string_view name = "Collection")
    {
        Map().PressTab(name);
        Me().Wait(0.5s);
    }

    void KillAndStart()
    {
        Kill();
        Start(Playtest::PointerKind::Finger);
    }

    void FindTheTeaSet()
    {
        for (const auto* item : Service<ICollectionItemDataProvider>().GetItemsByCollectionID("collection_market"))
        {
            if (!item->IsMain())
                Service<ICollectionsReceiver>().ReceiveFoundItem(item->ID());
        }
        Service<ISaveTriggerProvider>().RequestSave();
    }

    bool IsTabLit() { return static_cast<bool>(Me().Find<UINavigationButtonAlertView>()); }
    CollectionPanelView& Panel() { return *Me().Find<CollectionsView>()->FirstPanel(); }
    TextButtonView& ClaimButton() { return *Panel().CollectionClaimButtonView->Button; }

    std::vector<Ref<CollectionItemView>> LitItems()
    {
        auto items = Me().FindAll<CollectionItemView>();
        std::erase_if(items, [](const auto& item) { return !item->Alert->IsActive(); });
        return items;
    }

    Purse Owned()
    {
        return {Shopper().Balance(CurrencyType::Coin), Shopper().Balance(BoosterType::Magnet),
                Shopper().Balance(BoosterType::Compass)};
    }
};

TEST_F(CollectionTest, AFinishedEpisodeLightsTheTabUntilTheScreenShowsItsPiece)
{
    EXPECT_FALSE(IsTabLit());
    Play(1);
    Searcher().FindAll();
    Me().Wait(3s);
    // Killed before any Leave, so the piece has to be saved without the way back to the lobby.
    KillAndStart();
    EXPECT_TRUE(IsTabLit());

    OpenTab();
    EXPECT_FALSE(IsTabLit());
    ASSERT_THAT(LitItems(), SizeIs(1));
    EXPECT_EQ(LitItems().front()->IconImage->CurrentSprite()->Name(), "rose_teacup_ui");

    KillAndStart();
    EXPECT_FALSE(IsTabLit());
}

TEST_F(CollectionTest, AnAlertStaysUntilItsTapOrTheEndOfTheVisitAndNeverLightsAgain)
{
    FindTheTeaSet();
    Me().Wait(0.1s);
    int saves = 0;
    Subscription counting = Service<ISaveTriggerObserver>().OnSaveRequested().Subscribe([&] { ++saves; });
    OpenTab();
    counting.Dispose();
    EXPECT_EQ(saves, 1);
    ASSERT_THAT(LitItems(), SizeIs(5));

    Me().Press(&LitItems().back()->HostObject());
    OpenTab("Home");
    OpenTab();
    // One of the five went out by its tap; the other four outlast a change of tabs, but not the
    // restart below.
    EXPECT_THAT(LitItems(), SizeIs(4));

    KillAndStart();
    OpenTab();
    EXPECT_THAT(LitItems(), IsEmpty());
}

TEST_F(CollectionTest, AFullCollectionPaysOnceHoweverFastItIsTapped)
{
    FindTheTeaSet();
    OpenTab();
    // Seeing the pieces does not put this light out, as the full set still has a reward to claim.
    EXPECT_TRUE(IsTabLit());

    const int& presented = Count<MessageRewardReceiveAnimation>();
    for (int tap = 0; tap < 5; ++tap)
        Me().Tap(Me().CentreOf(ClaimButton().HostObject()));
    Shopper().WaitUntilServed();
    Me().Press(&ClaimButton().HostObject());
    Me().Wait(3s);
    EXPECT_EQ(Owned(), Paid);
    EXPECT_EQ(presented, 3);
    EXPECT_FALSE(IsTabLit());
}

TEST_F(CollectionTest, AKillInAnyFrameAfterTheClaimKeepsBothItAndItsPayOrNeither)
{
    FindTheTeaSet();
    OpenTab();
    // Each round kills the game one frame later than the last, from none to four frames after the
    // press. A round that ends unpaid must still offer the reward, and once the pay is there the
    // button must say "Completed", so neither a claim without pay nor pay without a claim can
    // pass.
    for (int frames = 0; Owned() == Unpaid; ++frames)
    {
        ASSERT_LT(frames, 5);
        ASSERT_EQ(ClaimButton().CurrentText(), "Get Reward");
        Me().Press(&ClaimButton().HostObject());
        for (int frame = 0; frame < frames; ++frame)
            Me().Game().RunFrame();
        KillAndStart();
        OpenTab();
    }

    EXPECT_EQ(ClaimButton().CurrentText(), "Completed");
    Me().Press(&ClaimButton().HostObject());
    EXPECT_EQ(Owned(), Paid);
    EXPECT_FALSE(IsTabLit());
}

TEST_F(CollectionTest, NothingIsAllocatedAtRestWithAnAlertAndATooltip)
{
    Service<ICollectionsReceiver>().ReceiveFoundItem("milk_jug");
    OpenTab();
    Me().Press(&Panel().MainItemParent->Transform());
    // Opening the tooltip may allocate, so it gets two seconds to settle before the count begins.
    Me().Wait(2s);
    EXPECT_EQ(AllocationsOf([this] { Me().Wait(4s); }), 0);
}

TEST_F(CollectionTest, VisitsToTheScreenLeaveNothingBehind)
{
    FindTheTeaSet();
    const auto visit = [this] {
        OpenTab();
        Me().Press(&Panel().MainItemParent->Transform());
        OpenTab("Home");
        Play(1);
        Leave();
        Me().Wait(1s);
        return std::pair{Live, Service<Catalogue>().ResidentBytes()};
    };

    // The first visit may load things that stay, so it sets the mark and the second is compared
    // with it.
    const auto first = visit();
    EXPECT_EQ(visit(), first);
}
}
}
