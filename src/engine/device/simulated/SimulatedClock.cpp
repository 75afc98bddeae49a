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

std::chrono::system_clock::time_point SimulatedClock::Now() const
{
    return _origin + std::chrono::round<std::chrono::microseconds>(_elapsed);
}

void SimulatedClock::SetNow(std::chrono::system_clock::time_point now)
{
    _origin = now;
    _elapsed = {};
}
}
