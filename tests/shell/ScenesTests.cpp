/*
 * Plays the game as a simulated player and checks what happens on the way between its two scenes,
 * Lobby and Game. A test calls Start, moves with Play, Leave, the map or a launcher service, lets
 * frames run, and then compares the scene, message counts, errors, item positions or memory. A
 * move spans several frames, so a check made before arrival would still meet the loader and a
 * locked touch. ExpectToBeIn states what must hold once a move is over, and ItemsInSight gives a
 * picture of the episode that can be compared across a restart.
 */
#include "core/errors/Errors.h"
#include "engine/base/LiveCounts.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "episode/items/SearchedItemView.h"
#include "episode/model/EpisodeMessages.h"
#include "episode/ports/Launchers.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "shell/GameTest.h"
#include "shell/scenes/EpisodeSettingsFactory.h"
#include "shell/scenes/LoaderOverlayService.h"
#include "shell/scenes/SceneMessages.h"
#include "support/Allocations.h"
#include "windows/root/TouchLocker.h"
#include "windows/root/UIRootFactory.h"

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using namespace testing;

class ScenesTest : public GameTest
{
protected:
    // Holds once a move is over. Multi-touch must be on in Game and off elsewhere, and the UI
    // root's canvas must point at the camera of the scene just entered rather than at that of the
    // scene left behind.
    void ExpectToBeIn(std::string_view scene)
    {
        EXPECT_EQ(Me().SceneName(), scene);
        EXPECT_FALSE(Me().Find<LoaderView>());
        EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
        EXPECT_EQ(Service<Input>().IsMultiTouchEnabled(), scene == "Game");
        EXPECT_EQ(Service<IUIRootFactory>().UIRoot()->GetComponent<Canvas>()->WorldCamera(), Me().Find<Camera>());
    }

    /// Where each item that is in sight lies, to a hundredth of a unit.
    std::vector<std::string> ItemsInSight()
    {
        // Rounded text is compared instead of floats, so differences too small to see do not
        // count. The order is whatever FindAll gives, so a comparison across two sessions has to
        // ignore it.
        std::vector<std::string> items;
        for (const Ref<SearchedItemView>& view : Me().FindAll<SearchedItemView>())
        {
            const Vector3 place = view->Transform().Position();
            items.push_back(fmt::format("{} {:.2f} {:.2f}", view->ID(), place.x, place.y));
        }
        return items;
    }
};

TEST_F(ScenesTest, EpisodesAfterTheStoryAreStandardOnesCountedAnew)
{
    Start();
    const auto& factory = Service<IEpisodeSettingsFactory>();
    const int count = Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount("market");
    const auto describe = [&](const char* season, int episode) {
        const SharedEpisodeSettings settings = factory.Create(GameModeType::Classic, season, episode);
        return std::tuple{settings->SeasonNumber(), settings->EpisodeType(), settings->EpisodeNumberInType()};
    };

    // The last narrative episode keeps its own number, and the one after it starts again at
    // Standard 1. For "station" episode 2 is already Standard 2, so nothing is taken off there. A
    // season that is not known throws.
    EXPECT_EQ(describe("market", count), std::tuple(1, EpisodeType::Narrative, count));
    EXPECT_EQ(describe("market", count + 1), std::tuple(1, EpisodeType::Standard, 1));
    EXPECT_EQ(describe("station", 2), std::tuple(4, EpisodeType::Standard, 2));
    EXPECT_THROW(describe("nowhere", 1), KeyNotFound);
}

TEST_F(ScenesTest, AMoveThatIsAskedForWhileAnotherIsUnderWayIsIgnored)
{
    Start();
    ExpectToBeIn("Lobby");
    SkipTo(1);
    // Both are references to running totals, taken once the lobby is up, so its own entry is not
    // in them. The pairs below are therefore sums since this point, not counts per move.
    const int& entered = Count<IMessageNewSceneStateEntered>();
    const int& started = Count<MessageEpisodeStarted>();
    // Asks for three kinds of move in each frame of the loading. The loop runs while the loader
    // exists, so it relies on the loader being there as soon as the first move has been asked for.
    const auto pesterUntilArrival = [&] {
        while (Me().Find<LoaderView>())
        {
            Service<IEpisodeLauncher>().LaunchSeason(GameModeType::Classic, "station");
            Service<IEpisodeLauncher>().LaunchSeasonInSameScene(GameModeType::Classic, "station");
            Service<ILobbyLauncher>().EnterLobby();
            Me().Game().RunFrame();
        }
    };

    Map().PressPlay("market");
    pesterUntilArrival();
    ExpectToBeIn("Game");
    EXPECT_EQ(std::pair(entered, started), std::pair(1, 1));

    // Starting an episode in the same scene raises the second count to 2 and leaves the first at
    // 1, since no scene is entered.
    Service<IEpisodeLauncher>().LaunchSeasonInSameScene(GameModeType::Classic, "market");
    pesterUntilArrival();
    EXPECT_EQ(std::pair(entered, started), std::pair(1, 2));

    Service<ILobbyLauncher>().EnterLobby();
    pesterUntilArrival();
    ExpectToBeIn("Lobby");
    EXPECT_EQ(std::pair(entered, started), std::pair(2, 2));
}

TEST_F(ScenesTest, TheGameSceneIsReadWhileTheEpisodeLoadsAndOpensInTheFrameThatThatEnds)
{
    Start();
    // Begun after Start, so the steps of the first lobby load are not captured.
    LogCapture steps{LogLevel::Debug};
    // The second time the scene's template is read anew, since it went with the scene.
    for (int visit = 0; visit < 2; ++visit)
    {
        Play(1);
        Leave();
    }
    // One such line is due for each of the two visits. The blank before the 0 matters: without it
    // "10 frames" would match as well.
    EXPECT_THAT(steps.Take(), Contains(AllOf(StartsWith("[Load] Game scene:"), EndsWith(" 0 frames"))).Times(2));
}

TEST_F(ScenesTest, AnEpisodeThatCannotBeLoadedSaysWhyAndLeadsBackToTheLobby)
{
    // Has to come before Start, so that the game never sees the bundle. Episode 1 does not need it
    // and still plays.
    LoseBundle("chapter-market-market_2");
    Start();
    // A second visit, which has no dialogue to load.
    Play(1);
    Leave();
    Me().Wait(1s);
    // Read after a visit has come and gone, so what the lobby keeps from then on is already in the
    // figure. Both failed loads must return to exactly this number of bytes.
    const std::size_t lobbyBytes = Service<Catalogue>().ResidentBytes();
    const auto expectToBeSentBack = [&] {
        WaitForArrival();
        Me().Wait(1s);
        ExpectToBeIn("Lobby");
        EXPECT_THAT(Errors.Take(), Contains(AllOf(HasSubstr("Episode 2"), HasSubstr("market_2.prefab"))));
        EXPECT_EQ(Service<Catalogue>().ResidentBytes(), lobbyBytes);
    };

    Play(1);
    SkipTo(2);
    // The broken episode is reached in two ways: from inside the Game scene here, and from the
    // lobby's map below. The tab pressed at the end shows that the lobby still answers.
    Service<IEpisodeLauncher>().LaunchSeasonInSameScene(GameModeType::Classic, "market");
    expectToBeSentBack();

    Map().PressPlay("market");
    expectToBeSentBack();
    Map().PressTab("Shop");
}

TEST_F(ScenesTest, ALobbyThatCannotBeLoadedEndsTheGame)
{
    LoseBundle("lobby");

    // The failure leaves Start as an exception, yet the game object must survive it, because the
    // quit request is read from it afterwards.
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::exception>(HasSubstr("content/lobby.")));

    EXPECT_TRUE(Me().Game().IsQuitRequested());
    EXPECT_THAT(Errors.Take(), Each(HasSubstr("Lobby")));
}

TEST_F(ScenesTest, AfterAKillTheSameItemsAreFoundAndTheSameProducersOpen)
{
    Start();
    Play(3);
    const std::vector<std::string> untouched = ItemsInSight();
    for (int finds = 0; finds < 4; ++finds)
        Searcher().FindOne();
    for (int releases = 0; releases < 4; ++releases)
    {
        // Dereferences the result, so the episode needs at least four producers to tap. The waits
        // let things come to rest, as positions are compared to two decimals.
        Searcher().Tap(*Searcher().NextProducer());
        Me().Wait(3s);
    }
    const std::vector<std::string> before = ItemsInSight();
    const int left = Searcher().ItemsLeft();
    // Guards the test itself: if the finds and taps had changed nothing, an episode begun afresh
    // would pass the comparison below.
    ASSERT_NE(before, untouched);

    Kill();
    Start();
    Play(3);
    Me().Wait(1s);

    EXPECT_THAT(ItemsInSight(), UnorderedElementsAreArray(before));
    EXPECT_EQ(Searcher().ItemsLeft(), left);
}

TEST_F(ScenesTest, NeitherSceneAllocatesWhileNothingIsTapped)
{
    // The first six seconds pass uncounted, so work that trails the arrival is not blamed on the
    // scene at rest. The next six must not allocate once.
    const auto allocationsAtRest = [this] {
        Me().Wait(6s);
        return AllocationsOf([this] { Me().Wait(6s); });
    };

    Start();
    EXPECT_EQ(allocationsAtRest(), 0);
    Play(3);
    EXPECT_EQ(allocationsAtRest(), 0);
}

TEST_F(ScenesTest, LeavingAtAnyMomentLeavesNothingBehind)
{
    Start();
    const std::function<void()> doings[] = {[&] { Searcher().FindOne(); },
                                            [&] { Searcher().Tap(*Searcher().NextProducer()); },
                                            [&] { Me().Fling({200, 500}, {400, 700}); }, [&] { Me().Tap({270, 60}); }};
    // The number picks both the action and the moment of leaving. Visit 5 does 5 % 4 = 1, a tap on
    // a producer, and leaves after 5 * 25 = 125 ms; visit 19 leaves after 475 ms.
    const auto visit = [&](int number) {
        Play(3);
        doings[number % std::size(doings)]();
        Me().Wait(number * 25ms);
        Leave();
        Me().Wait(1s);
        return std::pair{Live, Service<Catalogue>().ResidentBytes()};
    };

    // Visit 0 is the yardstick, so whatever a first visit loads for good is part of it. Later
    // visits must match it exactly, in live objects and in bytes.
    const auto first = visit(0);
    for (int number = 1; number < 20; ++number)
        ASSERT_EQ(visit(number), first) << "after visit " << number;
}
}
}
