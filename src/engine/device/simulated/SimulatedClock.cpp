/*
 * Advances simulated time by a fixed step per call, plus any stall, which is used up by the frame
 * that takes it.
 */
#include "engine/device/simulated/SimulatedClock.h"

#include <utility>

namespace Vasker::Engine
{
Seconds SimulatedClock::WaitForFrame(int)
{
    const Seconds step = FrameTime + std::exchange(_stall, {});
    _elapsed += step;
    _uptime += step;
    return step;
}

Instant SimulatedClock::Now() const
{
    return _origin + std::chrono::round<std::chrono::microseconds>(_elapsed);
}

std::chrono::seconds SimulatedClock::UtcOffsetAt(Instant instant) const
{
    // The map starts with an entry at Instant::min(), so there is one before upper_bound's result.
    return std::prev(_utcOffsets.upper_bound(instant))->second;
}

void SimulatedClock::SetNow(Instant now)
{
    _origin = now;
    _elapsed = {};
}
}
