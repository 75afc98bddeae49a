#pragma once

#include "engine/async/Task.h"
#include "tutorials/Prelude.h"

namespace Vasker::Tutorials::TapsAwaiter
{
constexpr int DefaultTapsCountToSkipTutorial = 3;

/// Counts releases anywhere on the screen, also over the darkening and while touch is locked.
Task<> WaitForTapsAsync(int tapCount, CancellationToken token);
Task<> WaitForTapsAsync(CancellationToken token);
}
