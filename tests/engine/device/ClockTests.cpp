/*
 * Gives both clocks the same time zone, one by explicit offsets and one through TZ, and expects
 * equal conversions; then checks that waiting for frames sleeps instead of spinning.
 */
#include "engine/device/sdl/SystemClock.h"
#include "engine/device/simulated/SimulatedClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Vasker::Engine
{
namespace
{
using namespace std::chrono;

TEST(ClockTest, LocalTimeFollowsSummerTimeOnBothClocks)
{
    const sys_days spring{March / 29 / 2026};
    const sys_days autumn{October / 25 / 2026};
    SimulatedClock simulated;
    simulated.SetUtcOffset(1h);
    simulated.SetUtcOffset(2h, spring + 1h);
    simulated.SetUtcOffset(1h, autumn + 1h);
    // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. Both changes fall at 01:00
    // UTC, as set above.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    SystemClock system;

    const auto wall = [](Instant asIfUtc) { return LocalTime{asIfUtc.time_since_epoch()}; };
    for (const IClock* clock : std::initializer_list<IClock*>{&simulated, &system})
    {
        EXPECT_EQ(clock->ToLocal(spring + 1h), wall(spring + 3h));
        EXPECT_EQ(clock->FromLocal(wall(spring)), spring - 1h);
        EXPECT_EQ(clock->FromLocal(wall(spring + 24h)), spring + 22h);
        // 02:30 is skipped; read with the offset before the change, it is 01:30 UTC.
        EXPECT_EQ(clock->FromLocal(wall(spring + 150min)), spring + 90min) << "A skipped time";
        // 02:30 comes at 00:30 and at 01:30 UTC; the earlier one is taken.
        EXPECT_EQ(clock->FromLocal(wall(autumn + 150min)), autumn + 30min) << "A repeated time";
        EXPECT_EQ(clock->FromLocal(wall(autumn + 12h)), autumn + 11h);
    }
}

TEST(ClockTest, TheSystemClockSleepsOutItsFrames)
{
    SystemClock clock;
    const auto start = steady_clock::now();
    const std::clock_t workBefore = std::clock();

    // Eleven waits at 50 frames a second span at least ten intervals of 20 ms, as the first may
    // return at once.
    for (int frame = 0; frame <= 10; ++frame)
        EXPECT_GT(clock.WaitForFrame(50), 0s);

    EXPECT_GE(steady_clock::now() - start, 200ms);
    EXPECT_LT(std::clock() - workBefore, CLOCKS_PER_SEC / 20);
}
}
}
