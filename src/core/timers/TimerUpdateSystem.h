#pragma once

#include "core/timers/TimersProvider.h"
#include "engine/async/FrameLoop.h"

namespace Vasker::Core
{
/// Ticks the timers on game time.
class TimerUpdateSystem final : public ITickable
{
public:
    TimerUpdateSystem(ITimersProvider& timers, const FrameLoop& frames) : _timers{timers}, _frames{frames} {}

    void Tick() override;

private:
    ITimersProvider& _timers;
    const FrameLoop& _frames;
    /// The groups as this frame found them, since a callback may add more. A member, to keep its memory.
    std::vector<std::shared_ptr<ITimerTickGroup>> _due;
};
}
