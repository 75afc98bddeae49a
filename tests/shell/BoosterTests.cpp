/*
 * Plays episodes with the hint, the magnet and the compass, and checks what each use costs, what
 * it does to the field and what remains of it afterwards. Most tests start with a fixed stock,
 * press buttons through the simulated pointer and compare the balance and the count of uses as one
 * pair, so a use that is charged but not counted, or the reverse, shows up. Effects are read from
 * the scene after timed waits, so those waits are tied to the lengths of the animations. The
 * parameterised tests at the end repeat the checks of layout for three screen shapes.
 */
#include "data/boosters/MessageBoosterNotEnoughOnClick.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/progress/EpisodeUserModel.h"
#include "engine/base/LiveCounts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "episode/boosters/BoosterService.h"
#include "episode/boosters/BoosterViewModelsProvider.h"
#include "episode/boosters/ClassicHintBehaviour.h"
#include "episode/boosters/CompassBehaviour.h"
#include "episode/boosters/MagnetHud.h"
#include "episode/camera/CameraFocusService.h"
#include "episode/goals/GoalsUIController.h"
#include "episode/hints/CircleHintView.h"
#include "episode/hints/EpisodeItemLocator.h"
#include "episode/hud/ButtonGameBackToLobby.h"
#include "episode/items/SearchedItemView.h"
#include "episode/producers/ProducerView.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "shell/GameTest.h"
#include "shell/devmode/DevModeModeSettingsProvider.h"
#include "support/Allocations.h"
#include "windows/root/TouchLocker.h"
#include "windows/stack/IWindowsService.h"

#include <glm/geometric.hpp>

#include <set>

namespace Vasker::Shell
{
namespace
{
using namespace Episode;
using namespace testing;
using enum BoosterType;

constexpr BoosterType AllBoosters[] = {Hint, Magnet, Compass};
constexpr int Stock = 20;

// The helpers look their services up at each call instead of keeping references, so they still
// work after a test has killed the game and started it again.
class Boosters : public GameTest
{
protected:
    /// With a stock of each booster.
    void StartRich(Vector2Int screenSize = {540, 960})
    {
        Start(Playtest::PointerKind::Finger, screenSize);
        UnlockBoosters();
        for (const BoosterType type : AllBoosters)
            SetAmount(type, Stock);
    }

    ValuableStorage<BoosterType>& Balances()
    {
        return *Service<IUserDataProvider<ValuableStorage<BoosterType>>>().Data();
    }
    BoostersUnlockedUserModel& Unlocks() { return *Service<IUserDataProvider<BoostersUnlockedUserModel>>().Data(); }
    // The storage takes a difference and not a total: going from 20 to 1 passes -19.
    void SetAmount(BoosterType type, int amount) { Balances().ChangeAmount(type, amount - Balances().GetAmount(type)); }

    /// The balance and the count of uses.
    std::pair<int, int> Account(BoosterType type)
    {
        return {Balances().GetAmount(type), Unlocks().UsedTimes(type).Value()};
    }
    // Holds only after StartRich, and only while the uses are paid for: two uses give {18, 2}.
    static std::pair<int, int> AfterUses(int uses) { return {Stock - uses, uses}; }

    IBoosterViewModelsProvider& Buttons() { return Service<IBoosterViewModelsProvider>(); }
    Vector2 PlaceOf(BoosterType type) { return Me().CentreOf(Buttons().GetView(type)->HostObject()); }

    /// Both fingers lift in one frame, in this order.
    void TapTogether(Vector2 first, Vector2 second)
    {
        // The fingers need different indices to be two pointers. The frame between down and up
        // lets the game see both presses before both are released.
        Device().Input().Down(first, 0);
        Device().Input().Down(second, 1);
        Me().Game().RunFrame();
        Device().Input().Up(0);
        Device().Input().Up(1);
        Me().Game().RunFrame();
    }

    /// All that the button shows beside its picture.
    std::string BadgeOf(BoosterType type)
    {
        const Ref<IBoosterView> view = Buttons().GetView(type);
        // The parts are joined, so two badges that show at once give a text such as "5free", which
        // matches none of the expected ones.
        return (view->AmountHolder().IsActiveInHierarchy() ? view->AmountText().Text() : "") +
               (view->Plus().IsActiveInHierarchy() ? "+" : "") +
               (view->FreeMarker().IsActiveInHierarchy() ? "free" : "");
    }

    SharedEpisodeModel Running() { return Service<ILaunchedEpisodeModelProvider>().EpisodeModel(); }
    IEpisodeItemsProvider& Items() { return Service<IEpisodeItemsProvider>(); }
    Rect OnScreen(Node& node) { return Me().Game().Rendering().ScreenRectOf(node); }
    Vector2 CameraPlace() { return Me().Find<Camera>()->Transform().Position(); }
    // Throws if nothing is left to find, so call it only while something is.
    LocatedItem Farthest() { return Service<IEpisodeItemLocator>().FindFarthest(CameraPlace()).value(); }

    /// Leaves only what the producers hide, and that many items in the open.
    void FindItemsInTheOpen(int spared = 0)
    {
        for (const auto& [item, view] : Items().ViewsByModels())
        {
            // The count drops at each item: with spared at 2 the first two are skipped and the
            // third is the first to be found. Which ones are spared depends on the order of the
            // container.
            if (spared-- <= 0)
                item->Find();
        }
        Me().Wait(1s);
    }

    int FindsInTheGoals()
    {
        int finds = 0;
        // Kept in a local for the whole loop: a temporary in the loop's header could be gone while
        // its entries are still being read.
        const ItemProgresses progresses = Running()->Progresses();
        // Adds up what the goals show and not what the model knows, so an item counts here only
        // once its goal has been updated.
        for (const auto& [id, progress] : progresses.Entries())
            finds += Service<IGoalsUIController>().TryGetViewModelByItemId(id)->Progress().Value().Current;
        return finds;
    }

    void ExpectCompassToPointAt(Vector2 target)
    {
        const Ref<CompassOnFieldView> compass = Me().Find<CompassOnFieldView>();
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(compass);
        const Vector2 way = target - Vector2{compass->Transform().Position()};
        // For two directions of length 1 this is the cosine of the angle between them, and 0.98
        // allows about 11 degrees.
        EXPECT_GT(glm::dot(glm::normalize(way), compass->Heading()), 0.98f);
    }
};

TEST_F(Boosters, AButtonComesWithItsUnlockAndShowsWhatAUseWouldCost)
{
    Start();
    Play(1);
    EXPECT_FALSE(Me().Find<BoosterView>());
    // A reference to a running count, so later reads see the messages that have come since.
    const int& applied = Count<MessageBoosterApplied>();

    Unlocks().TryUnlock(Magnet);
    EXPECT_THAT(Me().FindAll<BoosterView>(), SizeIs(1));
    SetAmount(Magnet, 1);
    EXPECT_EQ(BadgeOf(Magnet), "1");
    const Image& icon = Buttons().GetView(Magnet)->Icon();
    EXPECT_EQ(icon.CurrentSprite()->Name(), "booster_icon_magnet");
    // A copy, so that it still holds the resting look after Attract has changed the icon.
    const Material atRest = icon.CurrentMaterial();
    Buttons().GetViewModel(Magnet)->Attract();
    Me().Wait(0.3s);
    EXPECT_NE(icon.CurrentMaterial(), atRest);

    PressBooster(Magnet);
    EXPECT_EQ(BadgeOf(Magnet), "+");

    Buttons().GetViewModel(Magnet)->SetFree(true);
    EXPECT_EQ(BadgeOf(Magnet), "free");
    PressBooster(Magnet);
    // The balance is raised while the booster is free, so that the next press would bring it down
    // to 4 if it were charged.
    SetAmount(Magnet, 5);
    PressBooster(Magnet);
    Buttons().GetViewModel(Magnet)->SetFree(false);
    EXPECT_EQ(BadgeOf(Magnet), "5");
    // Three uses, of which only the first was paid for: the stock of 1 went to 0, was set to 5,
    // and stayed there through the free press.
    EXPECT_EQ(Account(Magnet), std::pair(5, 3));

    const int left = Searcher().ItemsLeft();
    const int& askedForShop = Count<MessageBoosterNotEnoughOnClick>();
    SetAmount(Magnet, 0);
    PressBooster(Magnet);
    // With nothing left, a press asks for the shop once. The uses stay at 3, and no item is taken.
    EXPECT_EQ(std::tuple(askedForShop, applied, Searcher().ItemsLeft()), std::tuple(1, 3, left));
    EXPECT_EQ(Account(Magnet), std::pair(0, 3));
}

TEST_F(Boosters, TheDevelopersUnlimitedBoostersAreCountedButNeverRunOut)
{
    StartRich();
    Service<IDevModeSettingsApplier>().SetWithFreeBoosters(true);
    Play(1);

    PressBooster(Hint);
    EXPECT_EQ(Account(Hint), std::pair(Stock, 1));
    // An empty balance must neither stop an unlimited booster nor go below zero.
    SetAmount(Hint, 0);
    PressBooster(Hint);
    EXPECT_EQ(Account(Hint), std::pair(0, 2));
}

TEST_F(Boosters, EachCostsOneAndWhatItDidOutlastsAKill)
{
    StartRich();
    Play(3);
    const int total = Searcher().ItemsLeft();

    for (int round = 1; round <= 2; ++round)
    {
        for (const BoosterType type : AllBoosters)
            PressBooster(type);
        // A short wait, so that the magnet and the compass are still on the field when the game is
        // killed.
        Me().Wait(0.1s);
        EXPECT_TRUE(Me().Find<MagnetHud>() && Me().Find<CompassOnFieldView>());
        Kill();
        Start();
        Play(3);
        Me().Wait(0.1s);

        EXPECT_THAT(Me().FindAll<CircleHintView>(), SizeIs(round));
        // The magnet takes three items a round, and they stay found although the game was killed
        // before their flight had ended.
        EXPECT_EQ(Searcher().ItemsLeft(), total - 3 * round);
        for (const BoosterType type : AllBoosters)
            EXPECT_EQ(Account(type), AfterUses(round));
    }
}

TEST_F(Boosters, AHintShowsTheNearestUnmarkedItemAndThenTheFarthest)
{
    StartRich();
    Play(1);
    // Two items stay in the open for the first two hints. The third hint then finds none unmarked
    // and must turn to the farthest thing.
    FindItemsInTheOpen(2);
    const auto expectHintToShow = [&](const LocatedItem& expected) {
        PressBooster(Hint);
        Me().Wait(0.6s);
        EXPECT_TRUE(expected.Model->IsMarked().Value());
        EXPECT_TRUE(Service<HudFacade>().SafeArea->WorldRect().Contains(expected.Position));
    };

    // The expected item is worked out before the press, because the hint moves the camera from
    // which nearness is measured.
    for (int hint = 0; hint < 2; ++hint)
        expectHintToShow(Service<IEpisodeItemLocator>().FindNearestUnmarked(CameraPlace()).value());
    const Vector2 before = CameraPlace();
    expectHintToShow(Farthest());
    EXPECT_NE(CameraPlace(), before);
    EXPECT_EQ(Account(Hint), AfterUses(3));
}

TEST_F(Boosters, AMagnetPullsItemsOutOfBothKindsOfProducerAlsoInMidRelease)
{
    StartRich();
    Play(3);
    const int total = Searcher().ItemsLeft();
    FindItemsInTheOpen();
    std::set<ProducingType> kinds;
    for (const Ref<ProducerView>& producer : Me().FindAll<ProducerView>())
        kinds.insert(producer->ProducingType());
    ASSERT_THAT(kinds, SizeIs(2));

    // One of each kind has just been tapped, and the third item is still inside.
    for (const Ref<ProducerView>& producer : Me().FindAll<ProducerView>())
    {
        // Erase succeeds once for each kind, so exactly one producer of either kind is tapped and
        // the others stay as they were.
        if (kinds.erase(producer->ProducingType()))
            producer->HostObject().GetComponent<IPointerClickHandler>()->OnPointerClick({});
    }
    ASSERT_THAT(Running()->EpisodeUserModel().EpisodeItemsUserModel()->AllNotFoundSearchedItemsIncludingProduced(),
                SizeIs(2));

    for (int left = Searcher().ItemsLeft(); left > 0;)
    {
        // The last pull may be smaller: 7 items go as 3, 3 and 1.
        const int pulled = std::min(left, 3);
        left -= pulled;
        PressBooster(Magnet);
        // By now the pulled items have reached their stops and have not yet set off for the goals.
        Me().Wait(0.36s);
        const auto isAtAStop = [&](const Ref<SearchedItemView>& item) {
            return std::ranges::any_of(Me().Find<MagnetHud>()->Points, [&](const Ref<Node>& stop) {
                return glm::distance(Vector2{stop->Position()}, Vector2{item->Transform().Position()}) < 0.3f;
            });
        };
        // Items in the open were found earlier and the rest are hidden, so the only views are the
        // pulled ones. An item just released by a producer and not taken by the magnet would be
        // one too many.
        EXPECT_THAT(Me().FindAll<SearchedItemView>(), AllOf(SizeIs(pulled), Each(Truly(isAtAStop))));
        Me().Wait(0.8s);
        // After another 0.8 s the flight has ended, and the goals must show what was pulled.
        EXPECT_EQ(FindsInTheGoals(), total - left);
    }
}

TEST_F(Boosters, LeavingWhileTheMagnetHoldsItsItemsEndsTheirFlightQuietly)
{
    // The pulled items wait at their stops for 0.4 s: the home button is pressed before they set off and after.
    StartRich();
    // The waits grow in steps of 0.02 s towards the end, to catch the different moments around the
    // items' departure.
    for (const Seconds wait : {Seconds{0}, Seconds{0.3}, Seconds{0.32}, Seconds{0.34}, Seconds{0.36}, Seconds{0.38}})
    {
        Play(3);
        PressBooster(Magnet);
        Me().Wait(wait);
        Leave();
        EXPECT_EQ(Me().SceneName(), "Lobby");
    }
}

TEST_F(Boosters, TheMagnetShowsForTwoSecondsFromItsLatestUse)
{
    StartRich();
    Play(3);
    for (int use = 0; use < 2; ++use)
    {
        PressBooster(Magnet);
        Me().Wait(1.8s);
        // The second check comes 3.6 s after the first use, so it passes only if the second use
        // has started the time again, and on the same magnet.
        EXPECT_THAT(Me().FindAll<MagnetHud>(), SizeIs(1));
    }
    // This makes 2.1 s since the latest use, just past its two seconds.
    Me().Wait(0.3s);
    EXPECT_FALSE(Me().Find<MagnetHud>());
}

TEST_F(Boosters, TheCompassLeadsFromOneFarthestThingToTheNextForTwelveSeconds)
{
    StartRich();
    Play(3);
    // One item stays in the open, so that the compass has an item to lead to first and a producer
    // after it.
    FindItemsInTheOpen(1);
    const int& applied = Count<MessageBoosterApplied>();
    const LocatedItem item = Farthest();

    PressBooster(Compass);
    Me().Wait(2s);
    // With the compass running steadily, a whole second of frames must allocate nothing.
    EXPECT_EQ(AllocationsOf([&] { Me().Wait(1s); }), 0);
    ExpectCompassToPointAt(item.Position);
    // A press while the compass is still running must neither start it again nor be charged.
    PressBooster(Compass);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Account(Compass), AfterUses(1));

    // The cast to a reference throws if the farthest thing is not an item, so it also checks what
    // the compass was leading to. The cast to a producer below does the same.
    dynamic_cast<ISearchedItemModel&>(*item.Model).Find();
    const LocatedItem producer = Farthest();
    Me().Wait(3s);
    ExpectCompassToPointAt(producer.Position);

    // Whatever the producer gives up is all that there is in the open.
    dynamic_cast<ProducerModel&>(*producer.Model).Produce();
    // The waits since the press add up to 11.8 s here and to 12.1 s after the next one, which puts
    // the two checks on either side of the twelve seconds.
    Me().Wait(5.8s);
    ExpectCompassToPointAt(Farthest().Position);
    Me().Wait(0.3s);
    EXPECT_FALSE(Me().Find<CompassOnFieldView>());
    PressBooster(Compass);
    EXPECT_EQ(Account(Compass), AfterUses(2));
}

TEST_F(Boosters, NeitherMagnetNorCompassTakesATap)
{
    StartRich();
    Play(1);
    PressBooster(Magnet);
    PressBooster(Compass);
    Me().Wait(0.5s);

    for (Node* effect : {&Me().Find<MagnetHud>()->HostObject(), &Me().Find<CompassOnFieldView>()->HostObject()})
    {
        for (const Ref<Image>& part : effect->GetComponentsInChildren<Image>())
        {
            // The centre of a part may hit a button or nothing at all. It only must not hit a node
            // of the effect itself.
            const Ref<Node> hit = Me().Game().Rendering().TopNodeAt(Me().CentreOf(part->HostObject()));
            EXPECT_FALSE(hit && hit->IsUnder(*effect)) << part->HostObject().Name();
        }
    }
}

TEST_F(Boosters, NoTapIsChargedFromASolvingMagnetUntilTheNextEpisodeWhereAllWorkAgain)
{
    StartRich();
    Play(1);
    // Two items are fewer than one magnet can take, so the next pull solves the episode.
    FindItemsInTheOpen(2);
    PressBooster(Compass);

    // The magnet's finger lifts first, so the hint's tap arrives in the same frame in which the
    // episode is solved, and must not be charged.
    TapTogether(PlaceOf(Magnet), PlaceOf(Hint));
    ASSERT_EQ(Searcher().ItemsLeft(), 0);
    EXPECT_FALSE(Me().Find<CompassOnFieldView>());

    int frame = 0;
    int framesUncovered = 0;
    Me().WaitFor("the next episode", [&] {
        // Counts the frames in which the episode is solved but a hint could still be pressed.
        if (Searcher().ItemsLeft() == 0 && Me().CanPress(Buttons().GetView(Hint)->HostObject()))
            ++framesUncovered;
        const Ref<BaseWindow> window = Service<IWindowsService>().TopmostWindow();
        const Ref<Button> next = window ? window->HostObject().GetComponentInChildren<Button>() : nullptr;
        // The frame is counted before the window is looked at, so the window's button is tapped on
        // each thirtieth poll, if there is one then.
        if (++frame % 30 == 0 && next)
            Device().Input().Tap(Me().CentreOf(next->HostObject()), 0);
        return Running()->EpisodeSettings()->EpisodeNumber() == 2;
    });
    WaitForField();
    EXPECT_LT(framesUncovered, 2) << "A tap takes two frames";
    EXPECT_THAT((std::array{Account(Hint), Account(Magnet), Account(Compass)}),
                ElementsAre(AfterUses(0), AfterUses(1), AfterUses(1)));

    PressBooster(Hint);
    PressBooster(Magnet);
    Me().Wait(1.2s);
    // Read after the hint has moved the camera and the magnet has taken its items, as both change
    // which thing is farthest.
    const LocatedItem farthest = Farthest();
    PressBooster(Compass);
    Me().Wait(2s);
    EXPECT_THAT(Me().FindAll<BoosterView>(), SizeIs(3));
    EXPECT_THAT(Me().FindAll<CircleHintView>(), SizeIs(1));
    EXPECT_EQ(FindsInTheGoals(), 3);
    ExpectCompassToPointAt(farthest.Position);
}

TEST_F(Boosters, NoTapIsChargedUnderTheLoaderTheSplashOrTheChatNorOnTheWayOut)
{
    StartRich();
    Map().PressPlay("market");
    Me().WaitFor("the buttons", [&] { return static_cast<bool>(Me().Find<BoosterView>()); });
    // The limit turns a chat that never comes into a failed assertion below instead of an endless
    // loop.
    for (int taps = 0; taps < 1000 && !Listener().CanContinue(); ++taps)
        Me().Tap(PlaceOf(Magnet));
    ASSERT_TRUE(Listener().CanContinue());
    Listener().Close();
    EXPECT_EQ(Account(Magnet), AfterUses(0));

    // The home button is released first, and the compass in the same frame finds the episode
    // already being left.
    TapTogether(Me().CentreOf(Me().Find<ButtonGameBackToLobby>()->HostObject()), PlaceOf(Compass));
    Me().WaitFor("the lobby", [&] { return Me().SceneName() == "Lobby"; });
    EXPECT_EQ(Account(Compass), AfterUses(0));
}

TEST_F(Boosters, LeavingWhileOneRunsLeavesNothingBehind)
{
    StartRich();
    const auto visit = [&](BoosterType type, Seconds stay) {
        Play(3);
        PressBooster(type);
        Me().Wait(stay);
        Leave();
        Me().Wait(1s);
        // A hint cut short must not leave the screen locked against touches.
        EXPECT_FALSE(Service<ITouchLocker>().IsLocked());
        return Live;
    };

    // The first visit sets the measure, so whatever it creates once and keeps does not count as a
    // leak. Later visits must come back to exactly these counts.
    const LiveCounts first = visit(Hint, 0s);
    for (const BoosterType type : AllBoosters)
    {
        // The stays catch a booster at its start, on its way and later on.
        for (const Seconds stay : {0.0s, 0.2s, 0.6s})
            ASSERT_EQ(visit(type, stay), first) << KindName(type) << " after " << stay.count();
    }
}

class BoostersOnScreen : public Boosters, public WithParamInterface<Vector2Int>
{
protected:
    bool IsUnderAButton(const Rect& box)
    {
        return std::ranges::any_of(
            Service<HudFacade>().SafeArea->HostObject().GetComponentsInChildren<Button>(),
            [&](const Ref<Button>& button) { return OnScreen(button->HostObject()).Overlaps(box); });
    }

    bool IsClearOfTheHud(const Rect& box)
    {
        // The field begins at the upper edge of the bottom panel and fills the rest of the screen.
        // A box lies inside it if both of its opposite corners do.
        const Rect field{{0, OnScreen(Service<HudFacade>().BottomPanel->HostObject()).Max.y}, Me().ScreenSize()};
        return field.Contains(box.Min) && field.Contains(box.Max) && !IsUnderAButton(box);
    }
};

TEST_P(BoostersOnScreen, AHintWouldShowEveryItemAndProducerClearOfTheHud)
{
    StartRich(GetParam());
    const int scenes = Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount("market") + 2;
    for (int episode = 1; episode <= scenes; ++episode)
    {
        Play(episode);
        for (const std::shared_ptr<ProducerModel>& producer : Items().TryGetAllProducers())
        {
            // The producers are emptied first, so that the items they hide get views and are
            // checked as well.
            while (!producer->AllItemsProduced())
                producer->Produce();
        }
        Me().Wait(2s);

        for (const Ref<ItemViewContainer>& view : Me().FindAll<ItemViewContainer>())
        {
            const Vector2 place = view->Transform().Position();
            // Uses the hint's own zoom but takes no time and costs no booster, so each place can
            // be looked at as a hint would show it.
            Service<ICameraFocusService>()
                .MoveAndZoomToPosition(place, ClassicHintBehaviour::NormalizedCameraSizeBetweenMinAndMax, 0s)
                .Result();
            EXPECT_TRUE(IsClearOfTheHud(OnScreen(view->HostObject())))
                << view->HostObject().Name() << " at " << place.x << " " << place.y << " in episode " << episode;
        }
        Leave();
    }
}

TEST_P(BoostersOnScreen, TheCompassStaysInSightAtAnyZoom)
{
    StartRich(GetParam());
    Play(1);
    const auto expectInSight = [&] {
        const Ref<CompassOnFieldView> compass = Me().Find<CompassOnFieldView>();
        ASSERT_TRUE(compass);
        const Rect box = Me().Find<Camera>()->WorldToScreenMap().Apply(compass->Extent());
        // The box is drawn in by one pixel on each side, so that touching an edge does not count
        // as being covered.
        EXPECT_TRUE(IsClearOfTheHud({box.Min + 1.0f, box.Max - 1.0f}));
    };

    for (const int zoom : {-30, 30, 30})
    {
        Me().Zoom(zoom);
        PressBooster(Compass);
        // Flings towards the four corners push the camera both ways along both axes. With a second
        // for each, the four fit into the compass's twelve.
        for (const Vector2& way : {Vector2{-200, -200}, Vector2{200, -200}, Vector2{200, 200}, Vector2{-200, 200}})
        {
            const Vector2 middle = Me().ScreenSize() * 0.5f;
            Me().Fling(middle, middle + way);
            Me().Wait(1s);
            expectInSight();
        }
        // A press while the compass is running does nothing, so the next zoom has to wait until it
        // has gone.
        Me().WaitFor("the compass to go", [&] { return !Me().Find<CompassOnFieldView>(); });
    }
}

// The shape becomes part of the test's name, such as 540x960, so a failure tells which screen it
// was.
INSTANTIATE_TEST_SUITE_P(, BoostersOnScreen, Values(Vector2Int{540, 960}, Vector2Int{540, 1260}, Vector2Int{720, 960}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_F(Boosters, WithAllThreeButtonsTheSearcherComesCloserForWhatLiesUnderThemAndThenGoesBack)
{
    StartRich();
    Play(1);
    // Zoomed all the way out, the buttons cover the corner of the field where the toy boat floats on the pond.
    const std::vector<Ref<SearchedItemView>> items = Me().FindAll<SearchedItemView>();
    const auto boat =
        std::ranges::find_if(items, [](const auto& item) { return item->HostObject().Name() == "PondBoat"; });
    // Stops the test here if the boat is missing, because the iterator is dereferenced below.
    ASSERT_NE(boat, items.end());
    Me().Zoom(-40);
    Me().Wait(1s);

    const float zoom = Me().Find<Camera>()->OrthographicSize();
    const int left = Searcher().ItemsLeft();

    Searcher().Tap(**boat);
    Me().Wait(1s);
    EXPECT_EQ(Searcher().ItemsLeft(), left - 1);
    // Reaching the boat may bring the camera closer, but a second later the zoom must be what it
    // was before the tap.
    EXPECT_NEAR(Me().Find<Camera>()->OrthographicSize(), zoom, 0.01f);
}
}
}
