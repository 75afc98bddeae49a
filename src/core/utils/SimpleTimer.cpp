/*
 * Counts down on a one-second subscription whose beats go through Beat, which ticks, completes or,
 * during a pause, does nothing. Start puts the callbacks into a fresh Countdown. Beat and Dispose
 * hold on to it while they call out, because a callback may replace or destroy the timer. The
 * awaitable start builds on the same Start, with callbacks that settle its task.
 */
#include "core/utils/SimpleTimer.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Timers.h"
#include "engine/base/Log.h"

namespace Vasker::Core
{
namespace
{
/// Lets a subscription have several owners, the first of which to go ends it.
class SharedSubscription final : public IActivity
{
public:
    explicit SharedSubscription(Subscription subscription) : _subscription{std::move(subscription)} {}

    void Stop() noexcept override { _subscription.Dispose(); }
    bool IsRunning() const override { return _subscription.IsRunning(); }

private:
    Subscription _subscription;
};

template <class... Args>
void CallIfGiven(const std::function<void(Args...)>& callback, Args... args)
{
    if (callback)
        callback(args...);
}
}

void SimpleTimer::Start(int timerValue, std::function<void(int)> tickWithTimeLeft, std::function<void()> onComplete,
                        std::function<void()> onForceStop)
{
    _countdown = std::make_shared<Countdown>(timerValue, std::move(tickWithTimeLeft), std::move(onComplete),
                                             std::move(onForceStop));
    _timeLeft = timerValue;
    _isPaused = false;
    // Subscribed before the first beat, so that a countdown from 0, which runs out within that
    // beat, can dispose it.
    _timerDisposable = Every(1s, [this] { Beat(); });
    Beat();
}

Task<> SimpleTimer::StartTimerAsyncWithPauseHandling(int timerValue, const Observable<bool>& isGamePaused,
                                                     CancellationToken cancellationToken,
                                                     CompositeDisposable* compositeDisposable)
{
    const CompletionSource<> end;
    const auto complete = [this, end] {
        _pauses.Dispose();
        end.TrySetResult();
    };
    const auto cancel = [this, end] {
        _pauses.Dispose();
        end.TrySetCanceled();
    };

    Start(timerValue, nullptr, complete, cancel);
    // A value of 0 or less has already completed within Start, and there is nothing left to pause.
    if (!end.IsDone())
        FollowPauses(isGamePaused, compositeDisposable);
    _cancellation = cancellationToken.Register([this] { Dispose(); });
    return end.Wait(std::move(cancellationToken));
}

void SimpleTimer::Restart()
{
    Log::Info("[SimpleTimer Restart ");
    // The callbacks are copied into the arguments before Start replaces _countdown.
    Start(_countdown->TimerValue, _countdown->TickWithTimeLeft, _countdown->OnComplete, _countdown->OnForceStop);
}

void SimpleTimer::Pause()
{
    Log::Info("[SimpleTimer Pause try ");
    if (IsStopped())
        return;
    Log::Info("[SimpleTimer Paused ");
    _isPaused = true;
}

void SimpleTimer::Resume()
{
    if (IsStopped())
        return;
    Log::Info("[SimpleTimer Resume ");
    _isPaused = false;
}

void SimpleTimer::Dispose()
{
    const std::shared_ptr<Countdown> countdown = _countdown;
    // Set before anything is called, so that a second Dispose, even from within OnForceStop, does
    // not call it again.
    const bool wasStopped = std::exchange(countdown->IsStopped, true);
    _timerDisposable.Dispose();
    Log::Info("[SimpleTimer Dispose ");

    // Last, so that a countdown which this starts is not stopped too.
    if (!wasStopped)
        CallIfGiven(countdown->OnForceStop);
}

void SimpleTimer::Beat()
{
    if (_isPaused)
        return;

    const std::shared_ptr<const Countdown> countdown = _countdown;
    // From 2 the beats tick 2, 1 and 0, the last of which also completes. _timeLeft is lowered
    // before the callback runs, so a Start from within it is not overwritten.
    if (_timeLeft > 0)
        return CallIfGiven(countdown->TickWithTimeLeft, _timeLeft--);

    _timerDisposable.Dispose();
    Log::Info("[SimpleTimer onComplete ");
    CallIfGiven(countdown->TickWithTimeLeft, 0);
    // The tick may have disposed or destroyed the timer. Both mark the countdown, and the local
    // copy can still be read then.
    if (!countdown->IsStopped)
        CallIfGiven(countdown->OnComplete);
}

void SimpleTimer::FollowPauses(const Observable<bool>& isGamePaused, CompositeDisposable* scope)
{
    const auto following = std::make_shared<SharedSubscription>(
        isGamePaused.DistinctUntilChanged().Subscribe([this](bool isPaused) { isPaused ? Pause() : Resume(); }));
    _pauses = Subscription{following};
    if (scope)
        scope->Add(Subscription{following});
}
}
