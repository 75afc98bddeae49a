/*
 * Drives the lobby's tab bar and checks which screen, HUD buttons and raised tab come of it. The
 * fixture turns the live scene into one list of names, so a single comparison catches a missing
 * part as well as one left over from the tab before. The fixture's tests enter the lobby before
 * they read that list, then tap and read again. What the lobby asks of its surroundings is read
 * from a record that empties when taken, so an expected list covers only the steps since the last
 * reading.
 */
#include "LobbyTest.h"
#include "core/errors/Errors.h"
#include "core/messages/MessagePlacement.h"
#include "lobby/alerts/UINavigationButtonAlertView.h"
#include "lobby/navigation/screens/LobbyScreenPresenterFactory.h"
#include "lobby/navigation/tabs/LobbyTabFactories.h"

namespace Vasker::Lobby
{
namespace
{
using namespace testing;
using enum LobbyFeatureType;

struct NavigationTest : LobbyTest
{
    /// The screens, the HUD's buttons and the raised tabs that can be seen.
    Lines Visible() const
    {
        Lines names;
        for (const auto& screen : Hud("Screens")->GetComponentsInChildren<ILobbyScreenView>())
            names.push_back(screen->SceneObject().Name());
        for (const std::string button : {"Settings", "Coins"})
        {
            if (Hud("Front/" + button)->IsActive())
                names.push_back(button);
        }
        for (const auto& tab : Hud("Front")->GetComponentsInChildren<LobbyTabView>())
        {
            // The icon must hang under whichever plate is in use. The check sits here so that it
            // runs for the tabs at each reading of the scene, whatever a test is about.
            const Image& plate = tab->OnImage().IsRunning() ? tab->OnImage() : tab->OffImage();
            EXPECT_EQ(tab->Icon().Transform().Parent(), &plate.Transform());
            // A tab counts as raised only if its on-plate is in use and also taller than its
            // off-plate, so one that is merely lit is missing from the names.
            if (tab->OnImage().IsRunning() && plate.Rectangle().Size().y > tab->OffImage().Rectangle().Size().y)
                names.push_back(tab->TextName().Text());
        }
        return names;
    }

    Ref<UINavigationButtonAlertView> Alert() const { return Shown<UINavigationButtonAlertView>(); }
};

TEST(LobbyFeaturesListTest, PadsBothEndsAndPutsHomeInTheMiddle)
{
    EXPECT_THAT(LobbyFeaturesList{}.GetOrderedFeatures(), ElementsAre(Shop, Collection, Home, Diary, None));
    // Home is given first but must land at index 2 of 5. Shop takes index 1, and None fills 0, 3
    // and 4.
    EXPECT_THAT(LobbyFeaturesList::Arrange({Home, Shop}, 5), ElementsAre(None, Shop, Home, None, None));
}

TEST_F(NavigationTest, EachTabOpensItsScreenWithItsButtons)
{
    Enter();
    EXPECT_THAT(Visible(), ElementsAre("HomeScreen", "Settings", "Coins", "Home"));

    const std::pair<LobbyFeatureType, Lines> steps[]{{Collection, {"CollectionScreen", "Coins", "Collection"}},
                                                     {Diary, {"DiaryScreen", "Diary"}},
                                                     {Shop, {"ShopScreen", "Shop"}},
                                                     {Home, {"HomeScreen", "Settings", "Coins", "Home"}}};
    // The scene carries over from step to step: Settings, shown with Home, must be gone at
    // Collection, and Coins must be gone at Diary.
    for (const auto& [tab, visible] : steps)
    {
        TapTab(tab);
        EXPECT_EQ(Visible(), visible);
    }

    // The coins button is a second way into the shop, and must raise the shop's tab as well as
    // open its screen.
    Tap(*Hud("Front/Coins"));
    RunFor(0.3s);
    EXPECT_THAT(Visible(), ElementsAre("ShopScreen", "Shop"));
    // None fills a slot of the tab bar but has no screen, so asking for one is an error and not an
    // empty result.
    EXPECT_THROW(Service<ILobbyScreenPresenterFactory>().Create(None), ArgumentOutOfRange);
}

TEST_F(NavigationTest, TheLockedSlotIsSilentAndTheOpenTabOnlyClicks)
{
    Enter();
    // Drops what entering the lobby recorded, so that the last check speaks of the two taps alone.
    Around.TakeCalls();
    Lines presses;
    Service<IMessageBrokerService>()
        .Receive<IMessageActionButton>()
        .Subscribe([&](const IMessageActionButton& press) { presses.emplace_back(press.Placement()); })
        .AddTo(Scope);

    TapTab(None);
    TapTab(Home);

    // Two taps give one press: the None slot publishes nothing, and the tab that is already open
    // publishes its click without playing Home's opening again.
    EXPECT_THAT(presses, ElementsAre("LobbyTabBinder"));
    EXPECT_THAT(Visible(), ElementsAre("HomeScreen", "Settings", "Coins", "Home"));
    EXPECT_THAT(Around.TakeCalls(), IsEmpty());
}

TEST_F(NavigationTest, ScreensAreFilledOnceAndHomePlaysWhatIsDueAtEachOpening)
{
    Enter();
    EXPECT_THAT(Around.TakeCalls(), ElementsAre("fill Content", "fill DiaryScreen", "dialogue", "lesson"));

    TapTab(Shop);
    TapTab(Home);
    // No "fill" comes back: the content filled on entering serves later openings, while the
    // dialogue and the lesson are asked for again.
    EXPECT_THAT(Around.TakeCalls(), ElementsAre("dialogue", "lesson"));

    Around.DialogueFails = true;
    TapTab(Shop);
    TapTab(Home);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no dialogue")));

    Around.DialogueFails = false;
    TapTab(Shop);
    // Leave follows this tap with no wait of the test's own, so that Home is left while it is
    // opening.
    Tap(Service<ILobbyTabRectProvider>().Get(Home).Transform());
    Leave();
    RunFor(1s);
    // The calls were last taken before the failing dialogue, so this covers that opening too:
    // neither it nor the one cut short may have recorded a dialogue or a lesson.
    EXPECT_THAT(Around.TakeCalls(), IsEmpty());
}

TEST_F(NavigationTest, TheCollectionTabsMarkPopsInAndHopsWhileARewardIsReady)
{
    Enter();
    EXPECT_FALSE(Alert());

    SavedCollections().NotShownInWindowItemExists.Set(true);
    EXPECT_TRUE(Alert()->Transform().IsUnder(Service<ILobbyTabRectProvider>().Get(Collection).Transform()));
    const Node& image = *Alert()->Transform().Find("Mark");
    // By 0.95 s the mark has its full size and has not yet left the ground.
    RunFor(0.95s);
    EXPECT_EQ(image.LocalScale().x, 1);
    EXPECT_EQ(image.LocalPosition().y, 0);
    // The waits add up: the heights are read 1.35 s, 3.85 s and 4.35 s after the mark appeared.
    // The first and last readings are 3 s apart and both find it up.
    for (const auto& [wait, height] : {std::pair{0.4s, 30}, {2.5s, 0}, {0.5s, 30}})
    {
        RunFor(wait);
        EXPECT_NEAR(image.LocalPosition().y, height, 2);
    }

    SavedCollections().NotShownInWindowItemExists.Set(false);
    EXPECT_FALSE(Alert());
    SavedCollections().NotShownInWindowItemExists.Set(true);
    // The node found before the mark was hidden is read again, so showing it a second time must
    // start the same node afresh, from no size and no height.
    EXPECT_EQ(image.LocalScale().x, 0);
    EXPECT_EQ(image.LocalPosition().y, 0);
}

TEST_F(NavigationTest, AMarkGoesAfterPoppingOutOrWhenThatIsCutShort)
{
    SavedCollections().NotShownInWindowItemExists.Set(true);
    for (const bool isCutShort : {false, true})
    {
        Enter();
        const auto mark = Alert();
        mark->Destroy();
        RunFor(0.1s);
        // Destroy only starts the popping out, so the mark must still exist 0.1 s later. The
        // assertion also guards the SetActive call below.
        ASSERT_TRUE(mark);

        if (isCutShort)
            mark->SetActive(false);
        // Switched off, the mark must be gone within 0.05 s. Left to finish, it gets 0.25 s, which
        // makes 0.35 s from the call to Destroy.
        RunFor(isCutShort ? 0.05s : 0.25s);
        EXPECT_FALSE(mark);
    }
}
}
}
