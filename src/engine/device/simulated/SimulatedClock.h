#pragma once

#include "engine/device/Clock.h"

#include <map>

namespace Vasker::Engine
{
/// Never waits: every frame is exactly 1/60 s, from a fixed date on.
class SimulatedClock final : public IClock
{
public:
    static constexpr Seconds FrameTime{1.0 / 60};

    Seconds WaitForFrame(int framesPerSecond) override;
    Instant Now() const override;
    std::chrono::seconds UtcOffsetAt(Instant instant) const override;
    bool IsStepped() const override { return true; }

    /// The sum of all frames so far, whatever was done to the calendar.
    Seconds Uptime() const { return _uptime; }

    /// Sets the calendar, as a player can. Frames go on as before.
    void SetNow(Instant now);

    /// The time zone is UTC until this gives it another offset, for all time or for a change of the clocks.
    void SetUtcOffset(std::chrono::seconds offset, Instant from = Instant::min()) { _utcOffsets[from] = offset; }

    /// Makes the next frame come that much late.
    void Stall(Seconds duration) { _stall += duration; }

private:
    Instant _origin = std::chrono::sys_days{std::chrono::September / 1 / 2026} + 10h;
    Seconds _elapsed{};
    Seconds _uptime{};
    Seconds _stall{};
    std::map<Instant, std::chrono::seconds> _utcOffsets{{Instant::min(), 0s}};
};
}
