#pragma once

#include "core/timers/TimerGroup.h"
#include "core/timers/TimerKey.h"

#include <vector>

namespace Vasker::Core
{
class ITimersProvider;

class TimerTickInterval
{
public:
    explicit TimerTickInterval(float duration) : _duration{duration}, _currentDuration{duration} {}

    float Duration() const { return _duration; }
    void IntervalTick(float deltaTime) { _currentDuration -= deltaTime; }
    bool IntervalTickPass() const { return _currentDuration <= 0; }

    /// Drops the overshoot, so that one frame passes at most one interval.
    void ResetCurrentInterval() { _currentDuration = _duration; }

private:
    float _duration;
    /// As a float, sixty frames of 1/60 s would fall short of a second.
    double _currentDuration;
};

/// The timers of one key. A timer that is added during a tick waits for the next.
class ITimerTickGroup
{
public:
    virtual ~ITimerTickGroup() = default;

    virtual void Tick(float deltaTime) = 0;
    virtual void AddTimerGroup(std::shared_ptr<const ITimerGroup> timer) = 0;

    /// Never during a tick.
    virtual void RemoveAt(std::size_t index) = 0;

    /// In the order of registration.
    virtual const TimerGroups& Timers() const = 0;
};

/// Each timer has its own interval, which moves only while it runs.
class ITimerTickSoloGroup : public virtual ITimerTickGroup
{
public:
    /// Parallel to Timers.
    virtual const std::vector<TimerTickInterval>& TimerTickIntervals() const = 0;
};

class TimerTickGroupBase : public virtual ITimerTickGroup
{
public:
    void AddTimerGroup(std::shared_ptr<const ITimerGroup> timer) override { _timers.push_back(std::move(timer)); }
    void RemoveAt(std::size_t index) override;
    const TimerGroups& Timers() const final { return _timers; }

protected:
    TimerTickGroupBase(ITimersProvider& provider, TimerKey key) : _provider{provider}, _key{key} {}

    TimerKey Key() const { return _key; }

    /// The timer there if it runs. One that is over is queued for removal.
    std::shared_ptr<TimerEntity> Examine(std::size_t index);

private:
    ITimersProvider& _provider;
    TimerKey _key;
    TimerGroups _timers;
};

/// All its timers share one interval, so that a frame costs one subtraction.
class TimerTickTogetherGroup final : public TimerTickGroupBase
{
public:
    TimerTickTogetherGroup(ITimersProvider& provider, float interval)
        : TimerTickGroupBase{provider, {interval, false}}, _timerTickInterval{interval}
    {
    }

    void Tick(float deltaTime) override;

private:
    TimerTickInterval _timerTickInterval;
};

class TimerTickSoloGroup final : public TimerTickGroupBase, public ITimerTickSoloGroup
{
public:
    TimerTickSoloGroup(ITimersProvider& provider, float interval) : TimerTickGroupBase{provider, {interval, true}} {}

    void Tick(float deltaTime) override;
    void AddTimerGroup(std::shared_ptr<const ITimerGroup> timer) override;
    void RemoveAt(std::size_t index) override;
    const std::vector<TimerTickInterval>& TimerTickIntervals() const override { return _intervals; }

private:
    std::vector<TimerTickInterval> _intervals;
};
}
