#include "engine/device/sdl/SystemClock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace Vasker::Engine
{
Seconds SystemClock::WaitForFrame(int framesPerSecond)
{
    using std::chrono::steady_clock;
    const steady_clock::duration period = framesPerSecond > 0 ? steady_clock::duration{1s} / framesPerSecond : 0s;

    // Counted from when the last frame was due, so that oversleeping does not add up. Lost time is not caught up.
    const steady_clock::time_point due = std::max(_lastDue + period, steady_clock::now());
    std::this_thread::sleep_until(due);

    // A frame's time is that of its due moment, and not of whenever the thread woke after it. Otherwise a frame woken
    // late would count the frames after it short, and a wait of six frames' length would take seven.
    _lastDue = due;
    return due - std::exchange(_lastStart, due).value_or(due - period);
}

std::chrono::seconds SystemClock::UtcOffsetAt(Instant instant) const
{
    const std::time_t time = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    return std::chrono::seconds{localtime_r(&time, &local) ? local.tm_gmtoff : 0};
}
}
