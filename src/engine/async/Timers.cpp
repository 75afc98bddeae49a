/*
 * Builds the timers as small coroutines that wait in the frame loop and then call the action.
 */
#include "engine/async/Timers.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
Task<> RunOnce(FrameWait wait, std::function<void()> action)
{
    co_await wait;
    action();
}

Task<> RunRepeatedly(Seconds interval, std::function<void()> action)
{
    const FrameLoop& frames = FrameLoop::Current();
    for (Seconds beat = frames.Time();;)
    {
        // With an interval of 1, beat 1 seen at 1.02 is followed by 2, not 2.02. If that one runs
        // only at 3.5, the next beat is 3.5 instead of 3, so missed beats don't pile up.
        beat = std::max(beat + interval, frames.Time());
        co_await Delay(beat - frames.Time());
        LogFailureOf(action);
    }
}
}

Subscription After(Seconds delay, std::function<void()> action)
{
    return RunOnce(Delay(delay), std::move(action)).Detach();
}

Subscription AfterFrames(int count, std::function<void()> action)
{
    return RunOnce(DelayFrames(count), std::move(action)).Detach();
}

Subscription Every(Seconds interval, std::function<void()> action)
{
    return RunRepeatedly(interval, std::move(action)).Detach();
}
}
