/*
 * Tests the lesson launchers inside the running game, but with a progress record, save counter and
 * message broker that belong to the test, so the game's own record of passed lessons does not
 * affect them. Create builds a launcher from the active scene's container, with the test's Events
 * in place of the game's. A stub teacher stands in for the real lessons and notes the order in
 * which they are asked for. Another test plays with the real lessons and follows the game's pause
 * state. Since every stub lesson takes five seconds, the waits in the tests count lessons.
 */
#include "core/messages/MessageBrokerService.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "data/rewards/RewardReceiver.h"
#include "engine/async/Waits.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "shell/GameTest.h"
#include "support/Rewards.h"
#include "support/Sheets.h"
#include "support/UnsavedModels.h"
#include "tutorials/launchers/TutorialGamePlayLauncher.h"
#include "tutorials/launchers/TutorialLobbyLauncher.h"
#include "tutorials/soft/BoostersAttraction.h"
#include "tutorials/soft/TutorialGameplayAutoCompletion.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;
using enum TutorialType;

/// Notes the lessons that it is asked for. Each takes five seconds, and the goals' then fails.
struct Teacher final : ITutorialService
{
    Task<> Execute(SharedTutorialData data, SharedEpisodeModel, CancellationToken token) override
    {
        return Execute(data, token);
    }

    // The lesson is noted before the first wait, so a launch that is cancelled straight away still
    // shows up in Taught. Cancelling the token ends the delay.
    Task<> Execute(SharedTutorialData data, CancellationToken token) override
    {
        Taught.push_back(data->TutorialType());
        co_await Delay(5s, token);
        if (data->TutorialType() == GoalsPanel)
            throw std::runtime_error{"No panel"};
    }

    ReadOnlyReactiveProperty<bool> IsExecuting() const override { return IsBusy; }

    // The tests set this by hand. Execute never does, so a lesson under way does not report itself
    // as executing.
    ReactiveProperty<bool> IsBusy;
    std::vector<TutorialType> Taught;
};

/// Launchers of the test's own in the real game, where they alone know which lessons have been passed.
class LessonLaunch : public GameTest
{
protected:
    // Needs a started game, since it takes the container of the scene that is active now. Extras
    // go in by reference, so declare them before the launcher in the test and they will outlive
    // it.
    template <class T, class... Extras>
    std::unique_ptr<T> Create(Extras&... extras)
    {
        return SceneContainers::Of(Me().Game().Scenes().Active()).Create<T>(Events, extras...);
    }

    SharedEpisodeModel Episode() { return Service<ILaunchedEpisodeModelProvider>().EpisodeModel(); }

    MessageBrokerService Broker;
    UnsavedModel<OneTimeEventsUserModel> Saved;
    SaveRequestCounter Saves;
    // Built from the three members above, which must therefore stay declared before it.
    OneTimeEventsProvider Events{Saved, Saves, Broker};
    Teacher Lessons;
};

TEST_F(LessonLaunch, AnEpisodesLessonsComeInTurnAtExactlyTheirCount)
{
    AllTutorialsInGame table{*SheetOf<TutorialData>(R"({
        "missed":  {"TutorialType": "FirstSingleItem", "Trigger": {"Season": 1, "Episode": 2}},
        "second":  {"TutorialType": "Zoom", "Order": 2, "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 1}},
        "failing": {"TutorialType": "GoalsPanel", "Order": 1, "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 1}},
        "passed":  {"TutorialType": "Hint", "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 1}},
        "chapter": {"TutorialType": "Magnet", "Trigger": {"Season": 2, "Episode": 2, "FoundItems": 1}},
        "episode": {"TutorialType": "Compass", "Trigger": {"Season": 1, "Episode": 1, "FoundItems": 1}},
        "third":   {"TutorialType": "Producer", "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 2}},
        "fourth":  {"TutorialType": "ProducerItem", "Trigger": {"Season": 1, "Episode": 2, "FoundItems": 3}}})")};
    // Only the record counts here: the "passed" lesson matches the season, episode and find count,
    // and must still never be taught.
    Events.SaveCompleted("HintPassed");
    Start();
    Play(2);
    const auto launcher = Create<TutorialGamePlayLauncher>(table, Lessons);
    launcher->Initialize();
    Searcher().FindOne();

    // With another lesson executing, those that are due have to wait. The find below raises the
    // count from one to two meanwhile, which must not lose the two lessons that were due at one.
    Lessons.IsBusy.Set(true);
    const Task<> start = launcher->InitializeOnEpisodeStart(Episode(), {});
    Searcher().FindOne();
    EXPECT_THAT(Lessons.Taught, IsEmpty());

    // Three lessons are now waiting: GoalsPanel, Zoom and Producer. At five seconds each they need
    // 15, so the start is still running after 14 and done after 16. The failure of the first is
    // logged and does not stop the other two.
    Lessons.IsBusy.Set(false);
    Me().Wait(14s);
    EXPECT_FALSE(start.IsDone());
    Me().Wait(2s);
    EXPECT_TRUE(start.IsDone());
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("No panel")));

    // The third find launches ProducerItem at once. FirstSingleItem is absent because its trigger
    // names no finds, and one item had already been found when the launcher began.
    Searcher().FindOne();
    EXPECT_THAT(Lessons.Taught, ElementsAre(GoalsPanel, Zoom, Producer, ProducerItem));
}

TEST_F(LessonLaunch, TheLobbyShowsOneDueLessonByItselfAndAnyOnRequest)
{
    AllTutorialsInGame table{*SheetOf<TutorialData>(R"({
        "standard": {"TutorialType": "StandardEpisodeLaunch"},
        "collections": {"TutorialType": "Collections"},
        "launch": {"TutorialType": "EpisodeLaunch"}})")};
    UnsavedModel<AllCollectionsUserModel> collections;
    UnsavedModel<GameProgressUserModel> progress;
    Start();
    const auto launcher = Create<TutorialLobbyLauncher>(table, Lessons, collections, progress);
    // Launches, cancels at once and empties the list, so each call tells only what was due at that
    // moment. Nothing is marked as passed by it.
    const auto shown = [&] {
        launcher->TryLaunch({}).Detach().Dispose();
        return std::exchange(Lessons.Taught, {});
    };

    EXPECT_THAT(shown(), ElementsAre(EpisodeLaunch));
    collections.Data()->SetItem("lost_from_the_table", "kite", true);
    collections.Data()->SetItem("collection_market", "rose_teacup", false);
    EXPECT_THAT(shown(), ElementsAre(EpisodeLaunch));

    // EpisodeLaunch has still not been passed, but with the teacup found and two seasons unlocked
    // Collections takes precedence over it.
    collections.Data()->SetItem("collection_market", "rose_teacup", true);
    progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, "market");
    progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, "harbour");
    EXPECT_THAT(shown(), ElementsAre(Collections));

    progress.Data()->GetOrUnlockSeasonUserModel(GameModeType::Classic, "woods");
    Events.SaveCompleted("EpisodeLaunchPassed");
    EXPECT_THAT(shown(), IsEmpty());

    // A request is refused both for a lesson that has been passed and for one that the table does
    // not have. Collections, which was not shown by itself just above, still runs when asked for.
    EXPECT_FALSE(launcher->TryLaunch(EpisodeLaunch, {}).Result());
    EXPECT_FALSE(launcher->TryLaunch(Zoom, {}).Result());
    Task<bool> requested = launcher->TryLaunch(Collections, {});
    Me().Wait(6s);
    EXPECT_TRUE(std::move(requested).Result());
}

TEST_F(LessonLaunch, TheGameIsPausedDuringALessonAndWhileAWindowIsOpen)
{
    StartWithLessons();
    std::vector<bool> states;
    // The subscription reports the current value at once, which is the first false in each
    // expected list.
    const Subscription watching =
        Service<IGamePauseProvider>().IsPaused().Subscribe([&states](bool isPaused) { states.push_back(isPaused); });
    SkipTo(3);
    for (const TutorialType lesson : {Producer, ProducerItem})
        Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(lesson));
    Listener().Close();
    EXPECT_THAT(states, ElementsAre(false, true));
    Pupil().Obey();
    WaitForField();
    EXPECT_THAT(states, ElementsAre(false, true, false));

    Me().Press(&Me().Find<ButtonSettings>()->HostObject());
    Me().WaitFor("the window", [this] { return Service<IWindowsService>().TopmostWindow() && true; });
    Me().Wait(1s);
    // The game stays paused while the window is closing: the last false comes only within the
    // following second.
    Me().PressBack();
    EXPECT_THAT(states, ElementsAre(false, true, false, true));
    Me().Wait(1s);
    EXPECT_THAT(states, ElementsAre(false, true, false, true, false));
}

TEST_F(LessonLaunch, TheAttractionNudgesABoosterThatIsOwnedAfterALongWhileOfPlayWithoutAFind)
{
    struct Pause final : IGamePauseProvider
    {
        ReadOnlyReactiveProperty<bool> IsPaused() const override { return Flag; }
        ReactiveProperty<bool> Flag;
    } pause;

    Start();
    UnlockBoosters();
    // Takes hints and compasses away, which leaves the magnet as the only booster to be nudged.
    Service<IRewardReceiver>().Receive({Boosters(BoosterType::Hint, -3), Boosters(BoosterType::Compass, -2)});
    Play(1);
    std::vector<BoosterType> nudged;
    CompositeDisposable watching;
    for (const auto& [type, viewModel] : Service<IBoosterViewModelsProvider>().AllViewModels())
        viewModel->Attracted().Subscribe([&nudged, type] { nudged.push_back(type); }).AddTo(watching);
    const auto attraction = Create<BoostersAttraction>(Broker, pause);
    attraction->Initialize();

    Broker.Publish(MessageEpisodeStarted{Episode()});
    Me().Wait(46s);
    // The first 46 seconds brought no nudge, as the Hint lesson had not been passed. The episode
    // is started again so that the count begins with it passed.
    Events.SaveCompleted("HintPassed");
    Broker.Publish(MessageEpisodeStarted{Episode()});
    Me().Wait(5s);
    // The find starts the count again and the paused seconds do not add to it. After the 43
    // seconds below, the count is 43; without the find it would be 48, and with the pause counted
    // also 48.
    Broker.Publish(MessageItemFound{nullptr, Episode()});
    pause.Flag.Set(true);
    Me().Wait(5s);
    pause.Flag.Set(false);
    Me().Wait(43s);
    EXPECT_THAT(nudged, IsEmpty());

    // This makes 46 seconds without a find, enough for one nudge. Another 45 bring the second, so
    // the nudges repeat for as long as nothing is found.
    Me().Wait(3s);
    EXPECT_THAT(nudged, ElementsAre(BoosterType::Magnet));
    Me().Wait(45s);
    EXPECT_THAT(nudged, ElementsAre(BoosterType::Magnet, BoosterType::Magnet));
}

TEST_F(LessonLaunch, TheAutoCompletionPassesTheZoomLessonAtTheFirstZoom)
{
    Start();
    Play(1);
    int passes = 0;
    const Subscription counting = Broker.Receive<TutorialGameplayPassedMessage>().Subscribe([&passes] { ++passes; });
    const auto completion = Create<TutorialGameplayAutoCompletionZoom>(Broker);
    completion->Initialize();
    // Starting the episode must not pass the lesson by itself; only the zoom below does, and it is
    // announced once.
    Broker.Publish(MessageEpisodeStarted{Episode()});
    EXPECT_FALSE(Events.IsCompleted("ZoomPassed"));

    Me().Zoom(3);
    EXPECT_TRUE(Events.IsCompleted("ZoomPassed"));
    EXPECT_EQ(passes, 1);
}
}
}
