/*
 * Checks the chapter panels on the lobby map: their texts, button sprites, badges, what a press on
 * them does and the window that a locked one opens. A test first writes progress with
 * CompleteEpisodes, then Enter builds the scene from it, and the helpers here read the panels by
 * season ID. Launches are noted by Around, and TakeCalls empties that list, so an expectation
 * covers just the steps since the previous one.
 */
#include "LobbyTest.h"
#include "core/utils/UIGradient.h"
#include "engine/ui/Canvas.h"
#include "lobby/chapters/LastSeasonPanelClickedProvider.h"
#include "lobby/characters/Character2DView.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Lobby
{
namespace
{
using namespace testing;

struct ChapterTest : LobbyTest
{
    static Lines TextsIn(Node& node)
    {
        Lines texts;
        for (const auto& label : node.GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    Lines TextsOf(const std::string& season) const { return TextsIn(Panel(season)->SceneObject()); }
    std::string ButtonOf(const std::string& season) const
    {
        return Panel(season)->ButtonView().ImageButton->CurrentSprite()->Name();
    }
    Node& BadgeOf(const std::string& season) const { return Panel(season)->BadgeNewJourney().Transform(); }
    Node& OpenWindow() const { return Service<IWindowsService>().TopmostWindow()->HostObject(); }

    void CloseWindow()
    {
        // The second that follows lets the window finish closing, so that the next press reaches
        // the map.
        Tap(*OpenWindow().Find("Panel/Close"));
        RunFor(1s);
    }
};

TEST_F(ChapterTest, APanelShowsWhetherItsStoryIsLockedUnderWayOrFinished)
{
    // The market has two episodes, so completing one leaves it under way on the second, "2/2". The
    // harbour has a single one, so the same step finishes it, and a counter of "2/1" must not
    // appear.
    CompleteEpisodes("market", 1);
    CompleteEpisodes("harbour", 1);
    Enter();

    EXPECT_THAT(TextsOf("market"), IsSupersetOf({"Chapter 1", "2/2"}));
    EXPECT_EQ(ButtonOf("market"), "button_green");
    EXPECT_THAT(TextsOf("harbour"), AllOf(Contains("Play"), Not(Contains("2/1"))));
    EXPECT_EQ(ButtonOf("harbour"), "button_orange");
    EXPECT_THAT(TextsOf("woods"), AllOf(IsSupersetOf({"Chapter 3", "Locked"}), Not(Contains("Play"))));
    EXPECT_EQ(ButtonOf("woods"), "button_gray");
}

TEST_F(ChapterTest, PlayLaunchesUnlessTheLessonOnFinishedStoriesRuns)
{
    CompleteEpisodes("harbour", 1);
    Enter();
    Around.TakeCalls();

    PressPlay("market");
    EXPECT_THAT(Around.TakeCalls(), ElementsAre("launch market"));

    // Around grants the standard lesson once. It is still due after the market's launch, so an
    // unfinished chapter does not use it up; the first press on the finished harbour does, which
    // holds back the launch but records the season. The second press finds no lesson and launches.
    PressPlay("harbour");
    EXPECT_THAT(Around.TakeCalls(), IsEmpty());
    EXPECT_EQ(Service<ILastSeasonPanelClickedProvider>().LastClickedSeason()->ID(), "harbour");

    PressPlay("harbour");
    EXPECT_THAT(Around.TakeCalls(), ElementsAre("launch harbour"));

    // A plain Tap, since PressPlay would run a whole second. The scene has to go while the
    // lesson's 0.1 s wait is still pending, and nothing may be launched once that wait is over.
    Tap(Panel("harbour")->ButtonView().Transform());
    Leave();
    RunFor(1s);
    EXPECT_THAT(Around.TakeCalls(), IsEmpty());
}

TEST_F(ChapterTest, TheMapOpensOnTheNewestChapterWithTheMistAboveIt)
{
    Enter({"harbour", "woods"});

    // 480 is the middle of a screen 960 high. The gradient's lower edge has to meet the upper edge
    // of the newest panel.
    const Rect newest = OnScreen(Panel("woods")->SceneObject());
    EXPECT_NEAR(newest.Center().y, 480, 1);
    EXPECT_NEAR(OnScreen(Hud("Screens/HomeScreen")->GetComponentInChildren<UIGradient>()->Transform()).Min.y,
                newest.Max.y, 1);
}

TEST_F(ChapterTest, ANewChapterIsPointedOutOnceAndOnlyAnEarlyOneByHand)
{
    Enter();
    EXPECT_FALSE(BadgeOf("market").IsActive());

    // Two chapters are new at once, yet just the newest gets the badge and the hand.
    Enter({"harbour", "woods"});
    EXPECT_FALSE(BadgeOf("harbour").IsActive());
    EXPECT_TRUE(BadgeOf("woods").IsActive());
    EXPECT_TRUE(Around.TappingHand->IsUnder(Panel("woods")->ButtonView().Transform()));
    // Around puts a Canvas on the hand it creates, so its absence shows that the lobby has removed
    // it.
    EXPECT_FALSE(Around.TappingHand->GetComponent<Canvas>());
    RunFor(0.5s);
    EXPECT_NEAR(BadgeOf("woods").LocalScale().x, 1.15f, 0.02f);

    // Leaving the tab and returning ends both hints, and the saved key counts chapters from zero:
    // woods, the third, is 2.
    TapTab(LobbyFeatureType::Diary);
    TapTab(LobbyFeatureType::Home);
    EXPECT_FALSE(BadgeOf("woods").IsActive());
    EXPECT_FALSE(Around.TappingHand);
    EXPECT_THAT(Device.Preferences().GetString("UserData"), HasSubstr("shown_unlocked_season_with_index_2"));

    // The station is the fourth chapter, which is late enough to get a badge without the hand.
    Enter({"station"});
    EXPECT_TRUE(BadgeOf("station").IsActive());
    EXPECT_FALSE(Around.TappingHand);
}

TEST_F(ChapterTest, ALockedChapterSaysWhatOpensItEachTimeItIsPressed)
{
    Enter();
    Around.TakeCalls();
    // The second round shows that a window opened again is filled in again. The 7 comes from the
    // harbour's row, as the condition for a chapter is kept with the one before it, even though
    // the harbour has one episode here.
    for (int time = 0; time < 2; ++time)
    {
        PressPlay("woods");
        EXPECT_THAT(TextsIn(OpenWindow()), ElementsAre("Chapter 3:\n<color=#F5EE7D>Woods</color>",
                                                       "Complete Episode 7 from Chapter 2:\n\"Harbour\""));
        EXPECT_EQ(OpenWindow().GetComponentInChildren<Character2DView>()->CharacterData.CharacterID, "fern");
        EXPECT_EQ(OpenWindow().Find("Panel/Picture/Preview")->GetComponent<Image>()->CurrentSprite()->Name(),
                  "woods_preview");
        CloseWindow();
    }

    // A chapter marked NotReady has no condition to name, and its press reaches no launcher.
    PressPlay("station");
    EXPECT_THAT(TextsIn(OpenWindow()), Contains("Coming soon"));
    EXPECT_THAT(Around.TakeCalls(), IsEmpty());
}

TEST_F(ChapterTest, TheLockedWindowDoesWithoutACharacterThatIsNotLoaded)
{
    Enter();
    PressPlay("harbour");

    // The harbour's row names a character that no asset provides. That costs one error, but the
    // text must still appear and the window must still close.
    EXPECT_THAT(TakeErrors(), ElementsAre("Character not loaded nobody"));
    EXPECT_THAT(TextsIn(OpenWindow()), Contains(HasSubstr("Episode 2 from Chapter 1")));
    CloseWindow();
    EXPECT_TRUE(Service<IWindowsService>().AllClosedAndNotOpening());
}
}
}
