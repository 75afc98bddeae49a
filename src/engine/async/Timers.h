#pragma once

#include "engine/base/Seconds.h"
#include "engine/base/Subscription.h"

namespace Vasker::Engine
{
/// Runs `action` once, after that much game time.
Subscription After(Seconds delay, std::function<void()> action);

Subscription AfterFrames(int count, std::function<void()> action);

/// Runs `action` at the end of each `interval` of game time, at most once a frame and without drifting.
Subscription Every(Seconds interval, std::function<void()> action);
}
