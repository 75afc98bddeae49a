/*
 * Answers by locking the weak reference first, so a timer that has been destroyed counts as over,
 * and as neither active nor existing.
 */
#include "core/timers/TimerGroup.h"

namespace Vasker::Core
{
bool TimerGroup::IsActive() const
{
    const auto timer = _timerReference.lock();
    return timer && timer->IsRunning();
}

bool TimerGroup::IsExist() const
{
    const auto timer = _timerReference.lock();
    return timer && !timer->IsDisposed();
}

bool TimerGroup::IsOver() const
{
    const auto timer = _timerReference.lock();
    return !timer || timer->IsOver();
}
}
