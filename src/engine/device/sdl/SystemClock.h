#pragma once

#include "engine/device/Clock.h"

#include <optional>

namespace Vasker::Engine
{
/// The machine's time and time zone.
class SystemClock final : public IClock
{
public:
    /// Sleeps for whatever part of the frame the screen has not already waited out. A rate of 0 has no limit.
    Seconds WaitForFrame(int framesPerSecond) override;
    Instant Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffsetAt(Instant instant) const override;

private:
    std::optional<std::chrono::steady_clock::time_point> _lastStart;
    std::chrono::steady_clock::time_point _lastDue;
};
}
