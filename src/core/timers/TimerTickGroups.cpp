/*
 * Turns frame time into whole intervals for the timers of a group. A shared group counts once and
 * then visits its timers, while a solo one counts for each running timer. Examine passes over
 * those that do not run and queues those that are over; they are removed only after the tick, so
 * indices hold during the loop.
 */
#include "core/timers/TimerTickGroups.h"

#include "core/timers/TimersProvider.h"

namespace Vasker::Core
{
namespace
{
/// Whether that ends the interval, which then begins again.
bool Advance(TimerTickInterval& interval, float deltaTime)
{
    // With an interval of 1 s and frames of 0.4 s, the third frame passes it, and the next starts
    // from 1 again.
    interval.IntervalTick(deltaTime);
    if (!interval.IntervalTickPass())
        return false;
    interval.ResetCurrentInterval();
    return true;
}
}

void TimerTickGroupBase::RemoveAt(std::size_t index)
{
    _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(index));
}

std::shared_ptr<TimerEntity> TimerTickGroupBase::Examine(std::size_t index)
{
    const ITimerGroup& timer = *_timers[index];
    if (timer.IsOver())
        _provider.AddForRemove(_key, timer.TimerModel());
    return timer.IsActive() ? timer.TimerReference().lock() : nullptr;
}

void TimerTickTogetherGroup::Tick(float deltaTime)
{
    if (!Advance(_timerTickInterval, deltaTime))
        return;
    // By index, with the count taken beforehand, since a callback may add a timer and so move the
    // vector's storage.
    for (std::size_t index = 0, count = Timers().size(); index < count; ++index)
    {
        if (const auto timer = Examine(index))
            timer->PassInterval(_timerTickInterval.Duration());
    }
}

void TimerTickSoloGroup::Tick(float deltaTime)
{
    for (std::size_t index = 0, count = Timers().size(); index < count; ++index)
    {
        // Examine is asked first, so the interval of a paused timer stands still.
        if (const auto timer = Examine(index); timer && Advance(_intervals[index], deltaTime))
            timer->PassInterval(_intervals[index].Duration());
    }
}

void TimerTickSoloGroup::AddTimerGroup(std::shared_ptr<const ITimerGroup> timer)
{
    TimerTickGroupBase::AddTimerGroup(std::move(timer));
    _intervals.emplace_back(Key().TickInterval);
}

void TimerTickSoloGroup::RemoveAt(std::size_t index)
{
    TimerTickGroupBase::RemoveAt(index);
    _intervals.erase(_intervals.begin() + static_cast<std::ptrdiff_t>(index));
}
}
