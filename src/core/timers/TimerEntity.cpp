/*
 * Counts one timer down and guards its state. Start, Pause, Unpause and Finished go through Move,
 * which does nothing unless the timer is in the expected state, while PassInterval lowers the
 * remaining time or reads the followed clock. SetSyncing goes round Move and later restores
 * _lastState.
 */
#include "core/timers/TimerEntity.h"

#include <algorithm>

namespace Vasker::Core
{
using enum TimerStateEnum;

std::shared_ptr<ITimer> TimerEntity::Start()
{
    const auto self = shared_from_this();
    Move(None, Started);
    Move(Started, Running);
    return self;
}

std::shared_ptr<ITimer> TimerEntity::Pause()
{
    const auto self = shared_from_this();
    Move(Running, Paused);
    return self;
}

std::shared_ptr<ITimer> TimerEntity::Unpause()
{
    const auto self = shared_from_this();
    Move(Paused, Running);
    return self;
}

void TimerEntity::Dispose()
{
    _remainingTime.Dispose();
    _timerState.Dispose();
    _lifetime.Dispose();
}

void TimerEntity::FollowClock(std::shared_ptr<const ITimerModel> model, std::function<Instant()> now)
{
    _followed = std::move(model);
    _now = std::move(now);
}

void TimerEntity::PassInterval(double seconds)
{
    // Without a clock, 1.5 s at intervals of 1 s goes to 0.5, then to 0, and finishes on the third
    // interval.
    if (_followed)
        ReadClock();
    else if (_remainingTime.Value() <= 0)
        Finished();
    else
        SetRemaining(std::max(0.0, _remainingTime.Value() - seconds));
}

void TimerEntity::SetRemaining(double seconds)
{
    if (!IsDisposed())
        _remainingTime.Set(seconds);
}

void TimerEntity::SetSyncing(bool isSyncing)
{
    if (!IsOver())
        _timerState.Set(isSyncing ? Syncing : _lastState);
}

void TimerEntity::Move(TimerStateEnum from, TimerStateEnum to)
{
    if (IsDisposed() || _timerState.Value() != from)
        return;
    // Set before the state is published, so that a subscriber who asks IsOver on Finished is told
    // true.
    _lastState = to;
    _timerState.Set(to);
}

void TimerEntity::Finished()
{
    Move(Running, TimerStateEnum::Finished);
}

void TimerEntity::ReadClock()
{
    const Instant now = _now();
    SetRemaining(_followed->GetDurationSeconds(now));
    if (_followed->IsDue(now))
        Finished();
}
}
