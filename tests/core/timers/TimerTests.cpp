/*
 * Exercises countdown timers from creation to finish: ticking, pausing, lookup by key, loss of the
 * clock they depend on, and the text that shows the time left. Models hold an end time, the
 * service turns them into timers, and timers are gathered in groups that tick together and vanish
 * when empty. The tests advance the frames by hand and read the remaining seconds and the state.
 * Whoever creates a timer must hold on to it, as dropping the last pointer ends it. With the
 * default options a tick comes once a second.
 */
#include "core/network/ApplicationFocusProvider.h"
#include "core/timers/TimerExtensions.h"
#include "core/timers/TimerService.h"
#include "core/timers/TimerServiceExtensions.h"
#include "core/timers/TimerServicesInstaller.h"
#include "engine/async/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/SwitchedServerTime.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using testing::ThrowsMessage;
using enum TimerStateEnum;

class TimerTest : public EngineTest
{
protected:
    // The server time and the focus provider are bound before the timer services that use them,
    // and the container is initialized when everything is in place.
    TimerTest()
    {
        InstallEngine(Services, *TheEngine);
        Services.BindInstance<IServerTimeProvider>(Server);
        Services.BindInstance<ApplicationFocusProvider, IApplicationFocusProvider>(
            Build("<Node/>")->AddComponent<ApplicationFocusProvider>());
        TimerServicesInstaller::InstallBindings(Services);
        Services.Initialize();
    }

    ITimerService& Timers() { return Services.Resolve<ITimerService>(); }
    std::size_t GroupCount() { return Services.Resolve<ITimersProvider>().Timers().size(); }

    // The end is a fixed moment on the device's clock, taken when the model is made. A negative
    // span gives a model that is already over.
    std::shared_ptr<TimerModel> EndingIn(std::chrono::milliseconds span, TimerOptions options = {})
    {
        return std::make_shared<TimerModel>(Device.Clock().Now() + span, std::move(options));
    }

    // Returns a started timer. The caller has to keep the pointer, or the timer is gone at once.
    std::shared_ptr<ITimer> Run(std::chrono::milliseconds span, TimerOptions options = {},
                                TimerCallbacks callbacks = {})
    {
        return Timers().Create(EndingIn(span, std::move(options)), std::move(callbacks))->Start();
    }

    static double Left(const std::shared_ptr<ITimer>& timer) { return timer->RemainingSeconds().Value(); }
    static TimerStateEnum StateOf(const std::shared_ptr<ITimer>& timer) { return timer->State().Value(); }

    // Declared before the container, which refers to it, so that it is destroyed after the
    // container.
    SwitchedServerTime Server{Device.Clock()};
    Container Services;
};

TEST_F(TimerTest, CountsOnceStartedShowsZeroForAnIntervalAndFinishesOnce)
{
    std::vector<double> ticks;
    std::vector<TimerStateEnum> states;
    int finishes = 0;
    const auto model = EndingIn(3s);
    const auto timer = Timers().Create(model, {[&](double left) { ticks.push_back(left); }, [&] { ++finishes; }});
    timer->State().Subscribe([&](TimerStateEnum state) { states.push_back(state); }).AddTo(Scope);
    RunFor(2s);
    // A timer that has not been started shows its 3 seconds once and does not count, although two
    // seconds go by.
    EXPECT_THAT(ticks, ElementsAre(3));

    // Pausing and resuming before the start, and starting twice, add no state to the list checked
    // below.
    timer->Pause()->Unpause()->Start()->Start();
    RunFor(3s);
    // Three seconds bring the count to 0, but the finish comes with the next tick, so zero is on
    // show for a full interval.
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(finishes, 0);

    RunFor(1s);
    EXPECT_THAT(states, ElementsAre(None, Started, Running, Finished));
    EXPECT_FALSE(model->IsSetup());
    RunFor(2s);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(GroupCount(), 0);
}

TEST_F(TimerTest, TheRemainingSecondsAreWholeWithHalvesToEven)
{
    const Instant now = Device.Clock().Now();
    // Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. An end in the past, even
    // the smallest Instant, gives 0 and not a negative number.
    EXPECT_EQ(EndingIn(2500ms)->GetDurationSeconds(now), 2);
    EXPECT_EQ(EndingIn(3500ms)->GetDurationSeconds(now), 4);
    EXPECT_EQ(EndingIn(-5s)->GetDurationSeconds(now), 0);
    EXPECT_EQ(TimerModel{Instant::min()}.GetDurationSeconds(now), 0);
}

TEST_F(TimerTest, ALongFramePassesOneIntervalAndGameTimeAtRestNone)
{
    const auto timer = Run(10s);
    // However much game time the single scaled frame covers, it takes off one interval, from 10 to
    // 9. With a scale of 0 no ticks come at all.
    TheEngine->Frames().SetTimeScale(180);
    RunFrames();
    EXPECT_EQ(Left(timer), 9);

    TheEngine->Frames().SetTimeScale(0);
    RunFor(5s);
    EXPECT_EQ(Left(timer), 9);
}

TEST_F(TimerTest, APauseFreezesASoloIntervalWhileASharedOneGoesOn)
{
    // An older solo timer that is dropped while the others run, which must not disturb their
    // intervals.
    auto dropped = Run(10s, {.IsSoloTick = true});
    RunFor(0.25s);
    const auto solo = Run(10s, {.IsSoloTick = true});
    const auto together = Run(10s);
    dropped.reset();
    RunFor(0.5s);
    solo->Pause();
    together->Pause();
    RunFor(1.25s);
    solo->Unpause();
    together->Unpause();

    RunFor(0.3s);
    // The shared interval began at 0.25 and beats at 1.25 and 2.25. The timer was paused from 0.75
    // to 2.0, so it misses the first beat and takes the second, which falls within these 0.3
    // seconds.
    EXPECT_EQ(Left(together), 9);
    // The solo timer had used 0.5 of its interval when it was paused. Now it stands at 0.8, and
    // the next 0.2 complete the second.
    EXPECT_EQ(Left(solo), 10);
    RunFor(0.2s);
    EXPECT_EQ(Left(solo), 9);
}

TEST_F(TimerTest, ACallbackMayDropItsOwnTimerAndStartOthers)
{
    std::shared_ptr<ITimer> first, sameGroup, newGroup;
    // Runs inside the finish of the timer that it releases, and adds one timer to the group being
    // ticked and another that needs a new group because of its interval.
    const auto replace = [&] {
        first.reset();
        sameGroup = Run(5s);
        newGroup = Run(5s, {.TickIntervalSeconds = 0.01f});
    };
    first = Run(0s, {}, {.OnFinish = replace});

    RunFor(1s);
    ASSERT_TRUE(newGroup);
    // Timers made during a tick are not counted down by that same tick, so both still show 5. The
    // short interval then moves newGroup on in the next frame.
    EXPECT_EQ(Left(sameGroup), 5);
    EXPECT_EQ(Left(newGroup), 5);
    RunFrames();
    EXPECT_LT(Left(newGroup), 5);
}

TEST_F(TimerTest, LooksUpTheFirstTimerOfAKeyAndForgetsThoseThatAreOver)
{
    const auto first = Run(9s, {.Key = "tea"})->Pause();
    auto second = Run(9s, {.Key = "tea"});
    // Both timers carry the key and the older one is found. It is paused, so the key exists but is
    // not active, even though the second timer is running.
    EXPECT_EQ(Timers().TryGetTimer("tea"), first);
    EXPECT_TRUE(Timers().IsExist("tea"));
    EXPECT_FALSE(Timers().IsActive("tea"));
    EXPECT_FALSE(Timers().IsExist("coffee"));

    first->Dispose();
    // The disposed timer hides the second one until the next tick clears it away; after that the
    // lookup reaches the running timer.
    EXPECT_FALSE(Timers().IsExist("tea"));
    RunFor(1s);
    EXPECT_TRUE(Timers().IsActive("tea"));

    second.reset();
    // A dropped timer can't be found from this moment on, while its empty group stays until its
    // next tick.
    EXPECT_EQ(Timers().TryGetTimer("tea"), nullptr);
    RunFor(1.1s);
    EXPECT_EQ(GroupCount(), 0);
}

TEST_F(TimerTest, TheEndOfOneTimerLeavesAnotherOfTheSameModelRunning)
{
    const auto model = EndingIn(9s);
    const auto kept = Timers().Create(model)->Start();
    // Disposing of this timer must not reset the model that it shares with the running one.
    Timers().Create(model)->Dispose();

    RunFor(3s);
    EXPECT_EQ(Left(kept), 6);
}

TEST_F(TimerTest, EachTimerWaitsWhileItsOwnClockIsLostAndIsSetByItAfterwards)
{
    const auto byServer = Run(100s, {.IsServerTimeBased = true});
    const auto paused = Run(100s, {.IsServerTimeBased = true})->Pause();
    // With nothing left to count, this one finishes at its first tick, before the server time is
    // lost.
    const auto finished = Run(0s, {.IsServerTimeBased = true});
    const auto byDevice = Run(100s);
    RunFor(1s);

    Server.Synced.Set(false);
    EXPECT_EQ(StateOf(finished), Finished);
    RunFor(4s);
    EXPECT_EQ(StateOf(byServer), Syncing);
    // The server's timer stands at 99 while the device's goes on from 99 to 95 in the four
    // seconds.
    EXPECT_EQ(Left(byServer), 99);
    EXPECT_EQ(Left(byDevice), 95);

    Server.Ahead = 30s;
    Server.Synced.Set(true);
    // Five seconds have passed and the server is now 30 ahead, so 100 becomes 65 at once, without
    // waiting for a tick. The paused timer stays paused.
    EXPECT_EQ(Left(byServer), 65);
    EXPECT_EQ(StateOf(byServer), Running);
    EXPECT_EQ(StateOf(paused), Paused);
}

TEST_F(TimerTest, ADurationKeepsWhatItsPauseSavedAndLosesTheTimeAway)
{
    const auto timer = TimerServiceExtensions::Create(Timers(), 100, true, 1)->Start()->Pause();
    RunFor(10s);
    timer->Unpause();
    Device.SetFocus(false);
    RunFrames();
    EXPECT_EQ(StateOf(timer), Syncing);

    Device.Clock().Stall(20s);
    Device.SetFocus(true);
    RunFrames();
    EXPECT_EQ(StateOf(timer), Running);
    // The ten seconds in the pause cost nothing, because the pause saved the full 100. The twenty
    // seconds without focus are taken off, which leaves 80.
    EXPECT_EQ(Left(timer), 80);
}

TEST_F(TimerTest, ADurationCountsFromTheClockThatWasNamedLastAndNeverFromOneThatHasGone)
{
    struct StoppedClock final : ILocalTimeProvider
    {
        Instant LocalTime() const override { return Time; }

        Instant Time;
    };

    ITimerService& timers = Timers();
    {
        StoppedClock ahead;
        ahead.Time = Device.Clock().Now() + 20s;
        // The clock is remembered for later calls but not kept alive. It is 20 seconds ahead of
        // the device, so a duration of 100 ends 120 seconds from the device's now.
        TimerServiceExtensions::Construct(ahead);
        EXPECT_EQ(Left(TimerServiceExtensions::Create(timers, 100, false, 1)), 120);
    }
    // The clock went out of scope with the block above. Using it raises an error; there is no
    // silent return to another clock.
    EXPECT_THROW(Left(TimerServiceExtensions::Create(timers, 100, false, 1)), DeadReference);
}

TEST_F(TimerTest, CreateSyncedWaitsForTheServerTimeOrItsToken)
{
    Server.Synced.Set(false);
    const auto model = EndingIn(100s, {.IsServerTimeBased = true});
    CancellationTokenSource source;
    auto patient = Timers().CreateSynced(model);
    auto impatient = Timers().CreateSynced(model, {}, source.Token());
    // A model that goes by the device's clock has nothing to wait for, even while the server time
    // is missing.
    EXPECT_TRUE(Timers().CreateSynced(EndingIn(1s)).IsDone());

    source.Cancel();
    ASSERT_TRUE(impatient.IsDone());
    // Cancelling ends the wait and not the creation: the task still yields a timer, counted
    // without the server's time.
    EXPECT_EQ(Left(std::move(impatient).Result()), 100);
    ASSERT_FALSE(patient.IsDone());

    Server.Ahead = 40s;
    Server.Synced.Set(true);
    ASSERT_TRUE(patient.IsDone());
    // The end is 100 seconds away by the device and the server is 40 ahead of it, so 60 remain.
    EXPECT_EQ(Left(std::move(patient).Result()), 60);

    const auto withoutServer = Services.Create<TimerService>(static_cast<IServerTimeProvider*>(nullptr));
    EXPECT_THAT(
        [&] { withoutServer->CreateSynced(model).Result(); },
        ThrowsMessage<std::logic_error>("Can't  create server based timer. ServerTimeProvider does not exist."));
}

TEST_F(TimerTest, TickingAllocatesNothing)
{
    const std::array timers{Run(1h), Run(1h, {.IsSoloTick = true}), Run(1h, {.FollowsClock = true})};
    // The first second lets the timers settle, so that the count covers steady ticking alone.
    RunFor(1s);
    EXPECT_EQ(AllocationsOf([&] { RunFor(3s); }), 0);
}

TEST(AdaptiveTimerFormatTest, ShowsTheLargestPartsThatAreNotZero)
{
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, cut after two parts. In 3600 the
    // empty minutes are skipped but the seconds are still shown as 00S. Zero seconds or zero parts
    // give an empty text.
    const std::tuple<int, int, const char*> cases[] = {
        {90061, 2, "1D 01H"}, {3725, 4, "01H 02M 05S"}, {59, 1, "59S"}, {3600, 4, "01H 00S"}, {0, 4, ""}, {59, 0, ""}};
    for (const auto& [seconds, count, text] : cases)
        EXPECT_EQ(AdaptiveTimerFormat(seconds, count), text);
}
}
}
