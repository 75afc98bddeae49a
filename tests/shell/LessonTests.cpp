/*
 * Plays the shipped lessons in the real game, through simulated taps, drags and zooms. Reach
 * prepares a save in which a given lesson comes next, then kills and restarts the game, so that
 * each test meets the lesson as a returning player would. PlayUpTo goes from the lobby to the
 * lesson, and Pass does what it asks until it is recorded as passed. The parameterised tests put
 * each lesson through kills, resizing, random input and scene changes, and the rest check what is
 * particular to one lesson. Kill replaces the running game, so services and models must be fetched
 * again after it.
 */
#include "data/boosters/BoostersUnlockedUserModel.h"
#include "data/collections/AllCollectionsUserModel.h"
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/progress/GameProgressUserModel.h"
#include "engine/async/Waits.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/camera/CamerasProvider.h"
#include "episode/ports/Collections.h"
#include "episode/ports/Launchers.h"
#include "lobby/chapters/SeasonLobbyPanelView.h"
#include "lobby/map/BubbleView.h"
#include "shell/GameTest.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneTransition.h"
#include "tutorials/definitions/AllTutorialsInGame.h"
#include "tutorials/overlay/TutorialViewRoot.h"
#include "tutorials/service/TutorialMessages.h"
#include "windows/root/TouchLocker.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/stack/IWindowsService.h"

#include <glm/geometric.hpp>

namespace Vasker::Shell
{
namespace
{
using namespace testing;
using enum TutorialType;

// The episode that EpisodeOf gives for a lesson that is not among the episode lessons. Reach skips
// to it for those.
constexpr int PastTheStory = 6;

/// The shipped lessons, each where the table puts it.
class LessonTest : public GameTest
{
protected:
    /// Starts a save that has passed the lessons before that one, and goes on until it is on the screen.
    void Reach(TutorialType lesson, Playtest::PointerKind pointer = Playtest::PointerKind::Mouse)
    {
        StartWithLessons(pointer);
        for (const TutorialType other : Pupil().LessonsLeft())
        {
            // Producer is left to be played when ProducerItem is wanted. Merely marking it as
            // passed would leave the item hidden, and the ProducerItem lesson would then end at
            // once.
            if (other != lesson && !(other == Producer && lesson == ProducerItem))
                Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(other));
        }
        if (lesson != EpisodeLaunch)
            SkipTo(EpisodeOf(lesson));
        if (lesson == Collections)
            FindTheTeaSet();
        Listener().Close();
        Resume(lesson, pointer);
    }

    /// After a kill.
    void Resume(TutorialType lesson, Playtest::PointerKind pointer = Playtest::PointerKind::Mouse)
    {
        // The changes made just before are only in memory at first. This gives the game a few
        // frames to write them, or the kill could lose them.
        Me().Wait(0.1s);
        Kill();
        StartWithLessons(pointer);
        ReadTheHarboursOpening();
        PlayUpTo(lesson);
    }

    /// From the lobby.
    void PlayUpTo(TutorialType lesson)
    {
        // These two lessons come in the lobby by themselves. StandardEpisodeLaunch does not: it is
        // the press on play that brings it.
        if (lesson != EpisodeLaunch && lesson != Collections)
            Map().PressPlay("market");
        WaitForArrival();
        if (lesson == ProducerItem && !IsPassed(Producer))
            Pass(Producer);
        // A lesson that is due on arrival needs no find. Others wait for a number of found items,
        // so items are found one at a time, which cannot run past the right count.
        while (!Pupil().IsInLesson())
            Searcher().FindOne();
    }

    void Pass(TutorialType lesson)
    {
        // Does nothing if the lesson has already been passed, so it can also follow input that may
        // have finished it. It gives up after three steps, or when no further step comes.
        for (int steps = 0; steps < 3 && !IsPassed(lesson) && Pupil().WaitForStep(); ++steps)
            Pupil().Obey();
        // A failed assertion here leaves only this method; the calling test goes on.
        ASSERT_TRUE(IsPassed(lesson));
    }

    void ExpectNothingInTheWay()
    {
        // A lesson can be recorded as passed while it is still winding up, so this waits for it to
        // end and for touch to be released before looking for remains.
        Me().WaitFor("touch", [this] { return !Service<ITouchLocker>().IsLocked() && !Pupil().IsInLesson(); });
        WaitForArrival();
        EXPECT_FALSE(Pupil().Overlay());
        for (const Ref<Sorted>& sorted : Me().FindAll<Sorted>())
            EXPECT_NE(sorted->SortingLayerName(), "Tutorial") << sorted->HostObject().Name();
    }

    int EpisodeOf(TutorialType lesson)
    {
        const auto& lessons = Service<AllTutorialsInGame>().AllTutorialsForEpisode();
        // The elements are pointers, and the projection calls TutorialType on what each points to.
        const auto found = std::ranges::find(lessons, lesson, &ITutorialData::TutorialType);
        return found == lessons.end() ? PastTheStory : (*found)->TutorialTriggerEpisode().Episode;
    }

    void UnlockTheHarbour()
    {
        // The model is changed directly, so the save has to be requested as well, or the unlocked
        // season might not survive the kill that follows in ResumeInTheHarbour.
        GameProgressUserModel& progress = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
        progress.GetOrUnlockSeasonUserModel(GameModeType::Classic, "harbour");
        Service<ISaveTriggerProvider>().RequestSave();
    }

    /// Once the harbour is open, its opening dialogue comes before any lesson in the lobby, until it has been read.
    void ReadTheHarboursOpening()
    {
        const auto& progress = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
        auto& played = *Service<IUserDataProvider<DialoguesPlayedUserModel>>().Data();
        if (progress.IsSeasonUnlocked(GameModeType::Classic, "harbour") &&
            !played.GetDialoguesProgressFor("harbour").ShownSeasonStartDialogueID)
            Listener().Close();
    }

    void ResumeInTheHarbour(TutorialType lesson)
    {
        UnlockTheHarbour();
        Me().Wait(0.1s);
        Kill();
        StartWithLessons();
        ReadTheHarboursOpening();
        PlayUpTo(lesson);
    }

    void FindTheTeaSet()
    {
        // Goes through the collection's receiver instead of changing the model, so the items
        // arrive as found ones do in play.
        for (const auto& item : TeaSet().Items())
            Service<ICollectionsReceiver>().ReceiveFoundItem(item->ItemID);
    }

    // The reference belongs to the running game's model: do not keep it across Kill. A save
    // without this collection makes at() throw.
    const CollectionUserModel& TeaSet()
    {
        return *Service<IUserDataProvider<AllCollectionsUserModel>>().Data()->Collections().at("collection_market");
    }

    bool IsPassed(TutorialType lesson) { return Service<IOneTimeEventsProvider>().IsCompleted(OneTimeEventID(lesson)); }
    Camera& FieldCamera() { return *Service<ICamerasProvider>().MainCamera(); }

    /// Whether a drag moves it, and whether the wheel zooms it.
    std::pair<bool, bool> TryTheCamera(Vector2 from)
    {
        // The size is read after the drag and before the zoom, so each answer depends on one
        // gesture only. The gestures really act on the game: during the Zoom lesson, this call
        // passes it.
        const Vector3 position = FieldCamera().Transform().Position();
        Me().Drag(from, from + Vector2{-40, 40});
        const bool moves = FieldCamera().Transform().Position() != position;
        const float size = FieldCamera().OrthographicSize();
        Me().Zoom(2);
        return {moves, FieldCamera().OrthographicSize() != size};
    }
};

class EveryLesson : public LessonTest, public WithParamInterface<TutorialType>
{
};

TEST_P(EveryLesson, ComesAgainAfterAKillAtAnyStepUntilItIsPassed)
{
    Reach(GetParam(), Playtest::PointerKind::Finger);
    // Each round restarts the game and takes one step more than the last. A lesson of two steps is
    // killed before its first step, then after one, and is passed in the third round with
    // stepsTaken at 2. One that needs more than two fails the assertion.
    for (int stepsTaken = 0; !IsPassed(GetParam()); ++stepsTaken)
    {
        ASSERT_LT(stepsTaken, 3);
        Resume(GetParam(), Playtest::PointerKind::Finger);
        for (int step = 0; step < stepsTaken && Pupil().WaitForStep(); ++step)
            Pupil().Obey();
    }
    ExpectNothingInTheWay();

    Me().Wait(0.1s);
    Kill();
    StartWithLessons();
    // Reach marked the others as passed, so an empty list shows that this lesson's own pass
    // outlived the kill too.
    EXPECT_THAT(Pupil().LessonsLeft(), IsEmpty());
}

TEST_P(EveryLesson, StaysOnItsTargetWhenTheWindowChangesItsShape)
{
    Reach(GetParam());
    for (int steps = 0; !IsPassed(GetParam()) && Pupil().WaitForStep(); ++steps)
    {
        ASSERT_LT(steps, 2);
        for (const Vector2Int& size : {Vector2Int{540, 960}, Vector2Int{720, 960}, Vector2Int{540, 1260}})
        {
            Device().Display().Resize(size);
            Me().Wait(0.5s);
            const Rect screen{{}, Me().ScreenSize()};
            const Ref<TutorialViewRoot> overlay = Pupil().Overlay();
            // Measured on the screen after each resize. Both corners have to be inside, so no part
            // of the text bubble may be cut off.
            const Rect bubble = Me().Game().Rendering().ScreenRectOf(overlay->DescriptionView->HostObject());
            EXPECT_TRUE(screen.Contains(bubble.Min) && screen.Contains(bubble.Max));

            const std::optional<Vector2> fingertip = Pupil().Fingertip();
            // Some steps have no fingertip to check, and the Zoom lesson asks for a gesture, not
            // for a tap on a button or item.
            if (!fingertip || GetParam() == Zoom)
                continue;
            const Ref<Node> hit = Me().Game().Rendering().TopNodeAt(*fingertip);
            EXPECT_TRUE(hit && (hit->GetComponentInParent<Button>() || hit->GetComponent<TappableView>()));
        }
        Pupil().Obey();
    }
}

TEST_P(EveryLesson, SurvivesRandomTapsDragsAndTheBackKey)
{
    Reach(GetParam());
    // Seeded with the lesson, so each one gets the same random numbers on every run.
    Random random{static_cast<unsigned>(GetParam())};
    const auto anywhere = [&] { return Vector2{random.Next(540), random.Next(960)}; };
    for (int event = 0; event < 150 && Pupil().IsInLesson(); ++event)
    {
        // Of 150 events, 15 are flings, 45 are presses of the back key and 90 are taps. Numbers
        // divisible by both 10 and 3, such as 30, are flings. The loop ends early if the random
        // input finishes the lesson.
        if (event % 10 == 0)
            Me().Fling(anywhere(), anywhere());
        else if (event % 3 == 0)
            Me().PressBack();
        else
            Me().Tap(anywhere());
    }
    Pass(GetParam());
    ExpectNothingInTheWay();
}

INSTANTIATE_TEST_SUITE_P(All, EveryLesson,
                         Values(EpisodeLaunch, FirstSingleItem, GoalsPanel, Zoom, Hint, Magnet, Compass, Producer,
                                ProducerItem, StandardEpisodeLaunch, Collections),
                         [](const auto& info) { return std::string{NameOf(info.param)}; });

// A suite of its own for lessons given inside an episode. Tests written for EveryLesson are not
// run again for it, because GoogleTest ties them to the suite they name.
class EveryEpisodeLesson : public EveryLesson
{
};

TEST_P(EveryEpisodeLesson, LeavesNothingBehindWhenItsSceneGoesAndComesAgain)
{
    Reach(GetParam());
    // Leaves in the middle of the lesson. Touch must be free again in the lobby, and leaving must
    // not count as passing.
    Service<ILobbyLauncher>().EnterLobby();
    WaitForArrival();
    EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
    ExpectNothingInTheWay();
    EXPECT_FALSE(IsPassed(GetParam()));

    PlayUpTo(GetParam());
    Pass(GetParam());
    ExpectNothingInTheWay();
    Me().Wait(3s);
    EXPECT_THAT(TryTheCamera({270, 500}), Pair(true, true));
    EXPECT_TRUE(Me().CanPress(Me().Find<ButtonSettings>()->HostObject()));
}

INSTANTIATE_TEST_SUITE_P(All, EveryEpisodeLesson,
                         Values(FirstSingleItem, GoalsPanel, Zoom, Hint, Producer, ProducerItem),
                         [](const auto& info) { return std::string{NameOf(info.param)}; });

TEST_F(LessonTest, TheFirstChapterCanOnlyBeStarted)
{
    Reach(EpisodeLaunch);
    Pupil().WaitForStep();
    const Vector2 play = *Pupil().Fingertip();
    // Neither a drag that begins on the play button nor a tap beside it may scroll away, open a
    // bubble or end the lesson.
    Me().Drag(play, play - Vector2{0, 100});
    Me().Tap(play + Vector2{110, 40});
    Me().Wait(0.3s);
    EXPECT_FALSE(Me().Find<BubbleView>());
    ASSERT_TRUE(Pupil().IsInLesson());

    Me().Tap(play);
    EXPECT_TRUE(IsPassed(EpisodeLaunch) && Service<SceneTransition>().IsUnderWay());
}

TEST_F(LessonTest, TheFirstChapterIsScrolledIntoSightForItsLesson)
{
    Reach(EpisodeLaunch);
    // With a later chapter open as well, the lesson still has to bring the first one's play button
    // to where Pass can press it.
    ResumeInTheHarbour(EpisodeLaunch);
    Pass(EpisodeLaunch);
}

TEST_F(LessonTest, OnlyTheHoleTakesTapsAndTheCameraIsHeldUntilTheFindHasLanded)
{
    Reach(FirstSingleItem);
    Pupil().WaitForStep();
    const Vector2 hole = *Pupil().Fingertip();
    const int items = Searcher().ItemsLeft();
    for (const Ref<TappableView>& view : Me().FindAll<TappableView>())
    {
        const Vector2 point = Me().CentreOf(view->HostObject());
        // Views near the hole are left out, since a tap on them could go through it. Centres off
        // the screen cannot be tapped.
        if (glm::distance(point, hole) > 110 && Rect{{}, Me().ScreenSize()}.Contains(point))
            Me().Tap(point);
    }
    EXPECT_EQ(Searcher().ItemsLeft(), items);
    EXPECT_THAT(TryTheCamera(hole), Pair(false, false));

    std::vector<bool> overlayAtEachPass;
    const Subscription watching = Service<IMessageBrokerService>().Receive<TutorialGameplayPassedMessage>().Subscribe(
        [&] { overlayAtEachPass.push_back(static_cast<bool>(Pupil().Overlay())); });

    // A button that lies in the hole lets the tap through.
    Me().Find<ButtonSettings>()->Transform().SetPosition(FieldCamera().ScreenToWorld(hole));
    Me().Tap(hole);
    // The pass is recorded with the tap and the overlay goes at once, but the lesson lasts until
    // the find has landed, and the camera stays held until then.
    EXPECT_TRUE(IsPassed(FirstSingleItem) && Pupil().IsInLesson() && !Pupil().Overlay());
    EXPECT_THAT(TryTheCamera({100, 500}), Pair(false, false));
    ExpectNothingInTheWay();
    // The message comes twice, first with the overlay still up and then with it gone, so a
    // listener cannot take the first as the end of the lesson.
    EXPECT_THAT(overlayAtEachPass, ElementsAre(true, false));
}

TEST_F(LessonTest, TheZoomLessonLetsTheMapBeZoomedButNotMoved)
{
    Reach(Zoom);
    EXPECT_THAT(TryTheCamera({270, 500}), Pair(false, true));
    EXPECT_TRUE(IsPassed(Zoom));
}

TEST_F(LessonTest, ABoostersLessonUnlocksItAndItsOneUseIsFreeAlsoWithNoneLeft)
{
    // Fetches the storage on each call, because Reach restarts the game after this line.
    const auto balances = [this] { return Service<IUserDataProvider<ValuableStorage<BoosterType>>>().Data(); };
    Reach(Magnet);
    balances()->ChangeAmount(BoosterType::Magnet, -balances()->GetAmount(BoosterType::Magnet));
    const int items = Searcher().ItemsLeft();
    Pass(Magnet);
    Me().Wait(3s);
    // The free use finds three items although the balance is zero, and the balance is still short
    // afterwards.
    EXPECT_EQ(Searcher().ItemsLeft(), items - 3);
    EXPECT_TRUE(Service<IBoosterViewModelsProvider>().GetViewModel(BoosterType::Magnet)->IsNotEnough().Value());

    Kill();
    StartWithLessons();
    EXPECT_THAT(Service<IUserDataProvider<BoostersUnlockedUserModel>>().Data()->UnlockedBoosters(),
                ElementsAre(BoosterType::Magnet));
}

// Takes the searcher by value, so the coroutine keeps its own copy while it is suspended.
Task<> WaitForOpenField(Playtest::Searcher searcher)
{
    // Right after FindAll the old field has no items left, so the first condition makes this wait
    // for the next episode's field. It looks once a frame, so even a field that opens briefly
    // between lessons and windows is noticed.
    while (searcher.ItemsLeft() == 0 || !searcher.IsFieldOpen())
        co_await WaitForEndOfFrame();
}

TEST_F(LessonTest, NoTapGetsToTheFieldBeforeABoostersLesson)
{
    StartWithLessons();
    SkipTo(EpisodeOf(Hint) - 1);
    for (const TutorialType lesson : {EpisodeLaunch, FirstSingleItem, GoalsPanel, Zoom})
        Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(lesson));
    Listener().Close();
    Play(EpisodeOf(Hint) - 1);
    Searcher().FindAll();

    // From the last find, through the windows and the next episode's dialogue, which is skipped at once.
    const Task<> fieldOpened = WaitForOpenField(Searcher());
    // The condition also drives the game: it closes each dialogue and answers each window that
    // stands between the last find and the lesson.
    Me().WaitFor("the lesson", [this] {
        if (Listener().IsChatOpen())
            Listener().Close();
        else if (Service<IWindowsService>().TopmostWindow())
            Pupil().Obey();
        return Pupil().IsInLesson();
    });
    EXPECT_FALSE(fieldOpened.IsDone());
}

TEST_F(LessonTest, ALessonOnAnItemThatIsStillHiddenEndsAtOnce)
{
    StartWithLessons();
    // Producer is marked without being played, so the item that ProducerItem is about has not come
    // out yet. The lesson must count as passed and not wait for it.
    for (const TutorialType lesson : {EpisodeLaunch, Producer})
        Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(lesson));
    Listener().Close();
    Play(EpisodeOf(ProducerItem));
    EXPECT_TRUE(IsPassed(ProducerItem));
}

TEST_F(LessonTest, AFinishedChaptersFirstPressIsExplainedAndItsSecondPlays)
{
    Reach(StandardEpisodeLaunch);
    Me().Wait(0.7s);
    Me().Tap({20, 900});
    EXPECT_TRUE(Pupil().IsInLesson());
    Pass(StandardEpisodeLaunch);
    Me().Wait(1s);
    // The first press was used up by the explanation, so a second later the game is still in the
    // lobby. Only the next press leads to the field.
    EXPECT_EQ(Me().SceneName(), SceneNames::Lobby);

    Map().PressPlay("market");
    WaitForField();
}

TEST_F(LessonTest, TheCollectionsLessonEndsWithTheClaimAndThenTheHandPointsOutTheNewChapter)
{
    Reach(Collections);
    ResumeInTheHarbour(Collections);
    Pass(Collections);
    EXPECT_EQ(TeaSet().State().Value(), CollectionState::Claimed);

    Map().PressTab("Home");
    Me().Wait(1.8s);
    const Ref<TutorialHandView> hand = Me().Find<TutorialHandView>();
    ASSERT_TRUE(hand && !Pupil().Overlay());
    EXPECT_EQ(hand->HostObject().GetComponent<Animator>()->CurrentState(0).Name, "Tap");
    // The node under the hand must be the new chapter's button, so the hand points at the right
    // place and does not take the tap itself.
    const Ref<Node> hit = Me().Game().Rendering().TopNodeAt(Me().CentreOf(hand->HostObject()));
    EXPECT_EQ(hit->GetComponentInParent<SeasonLobbyPanelView>()->SeasonId(), "harbour");
    EXPECT_TRUE(hit->GetComponentInParent<Button>());
}
}
}
