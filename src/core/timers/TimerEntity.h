#pragma once

#include "core/timers/ITimer.h"
#include "core/timers/TimerModel.h"

namespace Vasker::Core
{
/// Whoever calls it holds a share in it, since any subscriber may let go of the last other one.
class TimerEntity final : public ITimer, public std::enable_shared_from_this<TimerEntity>
{
public:
    explicit TimerEntity(double seconds) : _remainingTime{seconds} {}

    ReadOnlyReactiveProperty<TimerStateEnum> State() const override { return _timerState; }
    ReadOnlyReactiveProperty<double> RemainingSeconds() const override { return _remainingTime; }
    std::shared_ptr<ITimer> Start() override;
    std::shared_ptr<ITimer> Pause() override;
    std::shared_ptr<ITimer> Unpause() override;
    void Dispose() override;

    bool IsDisposed() const { return _lifetime.IsDisposed(); }
    bool IsRunning() const { return !IsDisposed() && _timerState.Value() == TimerStateEnum::Running; }
    bool IsOver() const { return IsDisposed() || _lastState == TimerStateEnum::Finished; }
    CompositeDisposable& Lifetime() { return _lifetime; }

    /// From now on each interval takes the remaining time from `model` at `now()`, and it finishes once that is due.
    void FollowClock(std::shared_ptr<const ITimerModel> model, std::function<Instant()> now);

    /// For a running timer. Unless it follows a clock, it shows 0 for one whole interval before it finishes.
    void PassInterval(double seconds);
    void SetRemaining(double seconds);
    void SetSyncing(bool isSyncing);

private:
    void Move(TimerStateEnum from, TimerStateEnum to);
    void Finished();
    void ReadClock();

    ReactiveProperty<double> _remainingTime;
    ReactiveProperty<TimerStateEnum> _timerState;
    /// What it returns to after Syncing.
    TimerStateEnum _lastState = TimerStateEnum::None;
    std::shared_ptr<const ITimerModel> _followed;
    std::function<Instant()> _now;
    CompositeDisposable _lifetime;
};

class ITimerFactory
{
public:
    virtual ~ITimerFactory() = default;
    virtual std::shared_ptr<TimerEntity> Create(double secondsDuration) = 0;
};

class TimerFactory final : public ITimerFactory
{
public:
    std::shared_ptr<TimerEntity> Create(double secondsDuration) override
    {
        return std::make_shared<TimerEntity>(secondsDuration);
    }
};
}
