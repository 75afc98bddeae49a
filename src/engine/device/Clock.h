#pragma once

#include "engine/base/Seconds.h"

namespace Vasker::Engine
{
using Instant = std::chrono::system_clock::time_point;

/// What a clock on the player's wall shows.
using LocalTime = std::chrono::local_time<Instant::duration>;

class IClock
{
public:
    virtual ~IClock() = default;

    /// Waits until the next frame is due and gives the real time since the last one began.
    virtual Seconds WaitForFrame(int framesPerSecond) = 0;

    /// The calendar's time, which the player can set to anything.
    virtual Instant Now() const = 0;

    /// How far the player's time zone is ahead of UTC then, with summer time.
    virtual std::chrono::seconds UtcOffsetAt(Instant instant) const = 0;

    LocalTime ToLocal(Instant instant) const;

    /// A time that a change of the clocks repeats gives its first instant, and one that it skips moves forward.
    Instant FromLocal(LocalTime time) const;

    /// Whether time moves only with the frames. Then a frame waits for other threads' work, so that runs repeat.
    virtual bool IsStepped() const { return false; }
};
}
