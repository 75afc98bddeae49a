/*
 * Declares a restartable countdown whose results are observable. The properties belong to the
 * provider and not to the timer, so observers stay subscribed while SetupTimer swaps one timer for
 * the next.
 */
#pragma once

#include "core/timers/ITimerService.h"
#include "data/dailyreset/TimerData.h"

namespace Vasker::Data
{
class IRewardsTimerTextProvider : public IDisposable
{
public:
    virtual ReadOnlyReactiveProperty<TimerData> TimerText() const = 0;

    /// Counts down to `resetTime` in place of any earlier countdown. `onTimerFinish` comes at the first tick from then
    /// on, and never before.
    virtual void SetupTimer(Instant resetTime, std::function<void()> onTimerFinish) = 0;
};

class RewardsTimerTextProvider final : public IRewardsTimerTextProvider
{
public:
    explicit RewardsTimerTextProvider(ITimerService& timers) : _timerService{timers} {}

    ReadOnlyReactiveProperty<TimerData> TimerText() const override { return _timerText; }
    // Not part of the interface, so it is reachable only through the concrete class.
    ReadOnlyReactiveProperty<Seconds> TimerTimeSpan() const { return _timerTimeSpan; }
    void SetupTimer(Instant resetTime, std::function<void()> onTimerFinish) override;
    void Dispose() override;

private:
    // Needs a timer to exist, since it filters that timer's states.
    Observable<TimerStateEnum> OnState(TimerStateEnum wanted) const;
    void Show(Seconds remaining);

    ITimerService& _timerService;
    ReactiveProperty<TimerData> _timerText;
    ReactiveProperty<Seconds> _timerTimeSpan;
    std::shared_ptr<ITimer> _timer;
    // Subscriptions to the current timer, cleared together with it.
    CompositeDisposable _watching;
};
}
