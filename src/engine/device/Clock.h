#pragma once

#include "engine/base/Seconds.h"

namespace Vasker::Engine
{
class IClock
{
public:
    virtual ~IClock() = default;

    /// Waits until the next frame is due and gives the real time since the last one began.
    virtual Seconds WaitForFrame(int framesPerSecond) = 0;

    /// The calendar's time, which the player can set to anything.
    virtual std::chrono::system_clock::time_point Now() const = 0;
};
}
