#pragma once

#include "engine/device/Clock.h"

namespace Vasker::Engine
{
/// Never waits: every frame is exactly 1/60 s, from a fixed date on.
class SimulatedClock final : public IClock
{
public:
    static constexpr Seconds FrameTime{1.0 / 60};

    Seconds WaitForFrame(int framesPerSecond) override;
    std::chrono::system_clock::time_point Now() const override;

    /// The sum of all frames so far, whatever was done to the calendar.
    Seconds Uptime() const { return _uptime; }

    /// Sets the calendar, as a player can. Frames go on as before.
    void SetNow(std::chrono::system_clock::time_point now);

    /// Makes the next frame come that much late.
    void Stall(Seconds duration) { _stall += duration; }

private:
    std::chrono::system_clock::time_point _origin = std::chrono::sys_days{std::chrono::September / 1 / 2026} + 10h;
    Seconds _elapsed{};
    Seconds _uptime{};
    Seconds _stall{};
};
}
