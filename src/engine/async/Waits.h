#pragma once

#include "engine/async/FrameLoop.h"
#include "engine/async/Task.h"

namespace Vasker::Engine
{
/// A wait that the frame loop checks once a frame, beginning with the next time its phase comes round.
///
/// A token that is cancelled beforehand throws at once. A later cancellation is noticed at the next check, so code
/// that cancels always finishes its own step before the waiting task reacts.
class [[nodiscard]] FrameWait : public Detail::Waiter
{
public:
    FrameWait(FramePhase phase, std::function<bool()> isDue, CancellationToken token)
        : _phase{phase}, _isDue{std::move(isDue)}, _token{std::move(token)}
    {
    }

    bool await_ready() const { return _token.IsCancellationRequested(); }
    void await_resume() const;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        Enqueue(FrameLoop::Current().StageOf(_phase).Waiters, awaiting.promise());
    }

private:
    friend FrameLoop;

    static void WakeThoseDue(Detail::Link& queue);
    bool Check() noexcept;

    FramePhase _phase;
    std::function<bool()> _isDue;
    CancellationToken _token;
    std::exception_ptr _failure;
};

/// Waits for the first later frame that starts at least `duration` after this one did.
FrameWait Delay(Seconds duration, CancellationToken token = {});
FrameWait Delay(Seconds duration, TimeKind kind, CancellationToken token = {});

FrameWait DelayFrames(int count, CancellationToken token = {});
FrameWait NextFrame(CancellationToken token = {});

/// Waits until this frame has been laid out and drawn.
FrameWait WaitForEndOfFrame(CancellationToken token = {});

/// `condition` is not asked at the call, only at the checks. It must change nothing; its failure is the wait's.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
}
