/*
 * Runs the daily reset against a simulated clock, a server time that can be lost and the device's
 * preferences, and checks when resetters are called and what is stored for the next run. StartAt
 * sets the clock, builds a new container and runs the initialization phase. The stored text, the
 * save count and the recorded resets belong to the fixture, so they carry over from one start to
 * the next. Recorder notes the clock's time at a reset, and ExpectOneResetAt takes that note away
 * again, so that a test can check several midnights in turn.
 */
#include "core/logging/LoggerInstaller.h"
#include "core/timers/TimerServicesInstaller.h"
#include "data/dailyreset/RewardsTimerService.h"
#include "data/dailyreset/RewardsTimerServicesInstaller.h"
#include "engine/device/Preferences.h"
#include "engine/di/Container.h"
#include "engine/di/EngineInstaller.h"
#include "engine/json/IsoDateTime.h"
#include "support/EngineTest.h"
#include "support/SwitchedServerTime.h"

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Key = "games.vasker.rewards_timer";

struct Resetter final : IRewardsTimeResetter
{
    void OnRewardsTimerReset() override { Action(); }

    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void()> Action = [] {};
};

struct SaveCounter final : ISaveTriggerProvider
{
    void RequestSave() override { ++Requests; }
    void RequestSaveLocal() override {}

    int Requests = 0;
};

class DailyResetTest : public EngineTest
{
protected:
    DailyResetTest()
    {
        Recorder.Action = [this] { Resets.push_back(Clock.Now()); };
    }

    // value() throws on a text that cannot be read, so a mistyped time ends the test instead of
    // giving a wrong instant.
    Instant At(std::string_view text) const { return IsoDateTime::Parse(text).value().ToInstant(Clock).value(); }
    static std::string Holding(const std::string& time) { return R"({"ResetTime":")" + time + R"("})"; }
    std::string Stored() { return Device.Preferences().GetString(Key); }
    TimerData Shown() { return Services->Resolve<IRewardsTimerService>().TimerData().Value(); }

    /// Ends the run before, if there is one.
    void StartAt(std::string_view time)
    {
        // The clock comes first, so that whatever is built or initialized below already sees the
        // new time.
        Clock.SetNow(At(time));
        // emplace destroys the old container before it makes the new one, so two runs never
        // overlap.
        Services.emplace();
        InstallEngine(*Services, *TheEngine);
        Services->BindInstance<IServerTimeProvider>(Server);
        Services->BindInstance<ISaveTriggerProvider>(Saves);
        // Bound ahead of Recorder, so that a test can let one resetter fail and see whether the
        // other is still called.
        Services->BindInstance<IRewardsTimeResetter>(First);
        Services->BindInstance<IRewardsTimeResetter>(Recorder);
        TimerServicesInstaller::InstallBindings(*Services);
        RewardsTimerServicesInstaller::InstallBindings(*Services);
        LoggerInstaller::InstallBindings(*Services);
        Services->Initialize();
        RunPhase();
    }

    void RunPhase() { Services->Resolve<IBaseInitializable>().Initialization(); }

    /// In frames of 0.3 s, which a timer that only counted its intervals would lose a sixth of the time by.
    void RunSlowlyUntil(Instant end)
    {
        while (Clock.Now() < end)
        {
            // The stall fills up what one simulated frame lacks to 0.3 s; RunFrames then adds the
            // frame itself.
            Clock.Stall(0.3s - SimulatedClock::FrameTime);
            RunFrames();
        }
    }

    void ExpectOneResetAt(Instant midnight)
    {
        ASSERT_THAT(Resets, SizeIs(1));
        // Taking the list out leaves an empty one for the next midnight. The assertion above keeps
        // front() from being called on an empty list.
        const Seconds late = std::exchange(Resets, {}).front() - midnight;
        EXPECT_GE(late.count(), 0);
        EXPECT_LE(late.count(), 1.25);
    }

    // Must stay above Server, which is built from it.
    SimulatedClock& Clock = Device.Clock();
    SwitchedServerTime Server{Clock};
    SaveCounter Saves;
    Resetter First;
    Resetter Recorder;
    std::vector<Instant> Resets;
    // Declared last and so destroyed first, while the instances bound into it still exist.
    std::optional<Container> Services;
};

TEST_F(DailyResetTest, AFirstStartStoresTheComingMidnightAndALaterOneKeepsIt)
{
    Clock.SetUtcOffset(1h);
    StartAt("2031-05-16T00:00:00+01:00");
    EXPECT_EQ(Stored(), Holding("2031-05-17T00:00:00+01:00"));
    // A start exactly at midnight aims at the next one, a full day away.
    EXPECT_EQ(Shown().TimeSpan, 24h);

    // The device moves an hour east between the runs. The stored midnight is 23:00:00 UTC and the
    // new start is 22:58:55 UTC, so 65 seconds are left, although local midnight has yet to be
    // reached by another hour's count.
    Clock.SetUtcOffset(2h);
    StartAt("2031-05-17T00:58:55+02:00");
    EXPECT_EQ(Shown().TimerText(), "1:05");
    // The count spans both runs, so the second start has not asked for a save.
    EXPECT_EQ(Saves.Requests, 1);
}

TEST_F(DailyResetTest, AnUnreadableTimeCountsAsNothingStored)
{
    // The years 1 and 9999 must be ignored like broken text: taken as real, the first would cause
    // a reset at once and the second would put it off for thousands of years.
    for (const std::string& text : {Holding("soon"),
                                    Holding("0001-01-01T00:00:00"),
                                    Holding("9999-01-01T00:00:00Z"),
                                    {"{"},
                                    {"{}"},
                                    {"null"},
                                    {"[1]"},
                                    {R"({"ResetTime":7})"},
                                    {"\xff"}})
    {
        Device.Preferences().SetString(Key, text);
        StartAt("2031-05-16T12:00:00Z");
        RunFor(3s);
        EXPECT_EQ(Stored(), Holding("2031-05-17T00:00:00+00:00")) << text;
        EXPECT_THAT(Resets, IsEmpty()) << text;
    }
}

TEST_F(DailyResetTest, MissedMidnightsGiveOneResetWhichAFailingResetterDoesNotStop)
{
    First.Action = [] { throw std::runtime_error{"broken"}; };
    // Unlike an unreadable text, this counts as a midnight that was missed. However many days lie
    // between, they give a single reset.
    Device.Preferences().SetString(Key, Holding("1701-01-01T00:00:00Z"));
    StartAt("2031-05-16T12:00:00Z");
    // The phase runs a second time with the new midnight already stored, and must not reset again.
    RunPhase();
    RunFor(5s);

    EXPECT_THAT(Resets, SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(Stored(), Holding("2031-05-17T00:00:00+00:00"));
    EXPECT_EQ(Saves.Requests, 1);
}

TEST_F(DailyResetTest, ComesAtMidnightAfterALongRunOfUnevenFrames)
{
    StartAt("2031-05-16T23:30:00Z");
    RunSlowlyUntil(At("2031-05-17T00:10:00Z"));
    ExpectOneResetAt(At("2031-05-17T00:00:00Z"));
    EXPECT_NEAR(Shown().TimeSpan.count(), 24 * 3600 - 600, 2);
}

TEST_F(DailyResetTest, ComesAtOnceWhenTheDeviceHasSleptThroughMidnight)
{
    StartAt("2031-05-16T20:00:00Z");
    // The clock jumps from 20:00 to 08:00. Midnight is long past by then, so the reset is measured
    // from the moment of waking.
    Clock.Stall(12h);
    RunFor(5s);
    ExpectOneResetAt(At("2031-05-17T08:00:00Z"));
}

TEST_F(DailyResetTest, NeverComesEarlyAndSoNeverTwice)
{
    // The phase runs again just before a tick, with what rounds to no time left.
    StartAt("2031-05-16T23:59:58.6Z");
    // Of the 1.4 s left at the start about 0.45 s remain, so a check of rounded seconds would take
    // this for midnight.
    RunFor(0.95s);
    RunPhase();
    RunFor(5s);
    ExpectOneResetAt(At("2031-05-17T00:00:00Z"));

    StartAt("2031-05-17T23:59:55Z");
    // The clock goes back by 15 s. Counting down the five seconds known at the start would give a
    // reset about 15 s early.
    Clock.SetNow(At("2031-05-17T23:59:40Z"));
    RunFor(30s);
    ExpectOneResetAt(At("2031-05-18T00:00:00Z"));
}

TEST_F(DailyResetTest, WaitsForTheServerTimeAndSaysSoWhileItIsLost)
{
    Server.Synced.Set(false);
    StartAt("2031-05-16T23:59:50Z");
    EXPECT_EQ(Stored(), "");
    // The return of the server time is enough to store and show the midnight; the phase is not run
    // again.
    Server.Synced.Set(true);
    EXPECT_EQ(Shown().TimerText(), "0:10");

    Server.Synced.Set(false);
    // This passes midnight by ten seconds. The reset is held back and made up for once the time is
    // synced again.
    RunFor(20s);
    EXPECT_EQ(Shown().TimerText(), "No Connection");
    EXPECT_EQ(Shown().TimeSpan, 0s);
    EXPECT_THAT(Resets, IsEmpty());

    Server.Synced.Set(true);
    RunFor(3s);
    EXPECT_THAT(Resets, SizeIs(1));
}

// Before and After are the offsets from UTC on either side of When. The midnights carry their own
// offsets, as the stored text is compared literally.
struct ClockChange
{
    const char* Name;
    std::chrono::hours Before;
    std::chrono::hours After;
    const char* When;

    /// The starts of three days in a row.
    std::array<const char*, 3> Midnights;
};

class SummerTimeTest : public DailyResetTest, public testing::WithParamInterface<ClockChange>
{
};

TEST_P(SummerTimeTest, EachDayIsResetOnceWhenItBegins)
{
    const ClockChange& change = GetParam();
    Clock.SetUtcOffset(change.Before);
    Clock.SetUtcOffset(change.After, At(change.When));
    // Half a day ahead of the first midnight, so that the loop meets all three as the coming one.
    StartAt(IsoDateTime::OfInstant(At(change.Midnights.front()) - 12h, Clock).Text());

    for (const char* text : change.Midnights)
    {
        const Instant midnight = At(text);
        EXPECT_EQ(Stored(), Holding(text));
        EXPECT_NEAR(Shown().TimeSpan.count(), Seconds{midnight - Clock.Now()}.count(), 2);

        // Where a day that was taken for 24 hours would end, too.
        for (const Instant around : {midnight - 1h, midnight, midnight + 1h})
        {
            // Jumps to ten seconds before the moment, then runs in frames until ten seconds after
            // it. A reset around the first or third moment would fail the check below.
            Clock.Stall(around - 10s - Clock.Now());
            RunSlowlyUntil(around + 10s);
        }
        ExpectOneResetAt(midnight);
    }
}

// A day begins at its first local moment. In MidnightSkipped the clock goes from 00:00 to 01:00,
// so the day starts at 01:00. In MidnightPutOff it goes from 00:00 back to 23:00, so midnight
// comes an hour later. In MidnightRepeated it goes from 01:00 back to 00:00, and the first of the
// two midnights counts.
const ClockChange Changes[] = {
    {"Forward",
     1h,
     2h,
     "2031-03-30T01:00:00Z",
     {"2031-03-30T00:00:00+01:00", "2031-03-31T00:00:00+02:00", "2031-04-01T00:00:00+02:00"}},
    {"Back",
     2h,
     1h,
     "2031-10-26T01:00:00Z",
     {"2031-10-26T00:00:00+02:00", "2031-10-27T00:00:00+01:00", "2031-10-28T00:00:00+01:00"}},
    {"MidnightSkipped",
     -4h,
     -3h,
     "2031-09-07T04:00:00Z",
     {"2031-09-06T00:00:00-04:00", "2031-09-07T01:00:00-03:00", "2031-09-08T00:00:00-03:00"}},
    {"MidnightPutOff",
     -3h,
     -4h,
     "2031-04-06T03:00:00Z",
     {"2031-04-05T00:00:00-03:00", "2031-04-06T00:00:00-04:00", "2031-04-07T00:00:00-04:00"}},
    {"MidnightRepeated",
     -4h,
     -5h,
     "2031-11-02T05:00:00Z",
     {"2031-11-01T00:00:00-04:00", "2031-11-02T00:00:00-04:00", "2031-11-03T00:00:00-05:00"}}};

INSTANTIATE_TEST_SUITE_P(Zones, SummerTimeTest, testing::ValuesIn(Changes),
                         [](const auto& info) { return info.param.Name; });
}
}
