#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/Observable.h"

namespace Vasker::Core
{
/// Counts whole seconds of game time down to 0. Any callback may be left out, and may restart, dispose or destroy the
/// timer. Destroying it stops it without calling anything.
class SimpleTimer final : public IDisposable
{
public:
    SimpleTimer() = default;
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;
    ~SimpleTimer() override { _countdown->IsStopped = true; }

    /// Replaces any earlier countdown. It ticks with `timerValue` at once, and completes right after the tick with 0.
    void Start(int timerValue, std::function<void(int)> tickWithTimeLeft = {}, std::function<void()> onComplete = {},
               std::function<void()> onForceStop = {});

    /// Starts a countdown that is paused while `isGamePaused` says so, until `compositeDisposable` ends if there is
    /// one. Cancelling the token disposes the timer, and disposing the timer cancels the task.
    ///
    /// The task lasts through a Restart. After any other start only its token can end it.
    Task<> StartTimerAsyncWithPauseHandling(int timerValue, const Observable<bool>& isGamePaused,
                                            CancellationToken cancellationToken = {},
                                            CompositeDisposable* compositeDisposable = nullptr);

    /// Starts again, unpaused, with the last value and callbacks.
    void Restart();

    /// The clock beats on during a pause, and those beats do not count.
    void Pause();
    void Resume();

    /// The forced stop. The timer can be started again afterwards.
    void Dispose() override;

    /// From Dispose to the next start. Running out does not set it.
    bool IsStopped() const { return _countdown->IsStopped; }

private:
    /// Shared, so that it outlasts a callback that replaces it.
    struct Countdown
    {
        int TimerValue = 0;
        std::function<void(int)> TickWithTimeLeft;
        std::function<void()> OnComplete;
        std::function<void()> OnForceStop;
        bool IsStopped = false;
    };

    void Beat();
    void FollowPauses(const Observable<bool>& isGamePaused, CompositeDisposable* scope);

    std::shared_ptr<Countdown> _countdown = std::make_shared<Countdown>();
    int _timeLeft = 0;
    bool _isPaused = false;
    Subscription _timerDisposable;
    Subscription _pauses;
    Subscription _cancellation;
};
}
