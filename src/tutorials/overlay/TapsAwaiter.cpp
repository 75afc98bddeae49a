/*
 * Counts taps by polling the primary pointer for releases, one wait for each tap; cancelled
 * gestures do not count, and a count of zero or less completes at once.
 */
#include "tutorials/overlay/TapsAwaiter.h"

#include "engine/Engine.h"
#include "engine/async/Waits.h"
#include "engine/input/Input.h"

namespace Vasker::Tutorials::TapsAwaiter
{
Task<> WaitForTapsAsync(int tapCount, CancellationToken token)
{
    const Input& input = CurrentEngine().Inputs();
    for (int taps = 0; taps < tapCount; ++taps)
        co_await WaitUntil([&input] { return input.Primary().WentUp && !input.Primary().IsCancelled; }, token);
}

Task<> WaitForTapsAsync(CancellationToken token)
{
    return WaitForTapsAsync(DefaultTapsCountToSkipTutorial, std::move(token));
}
}
