#include "engine/async/Waits.h"

namespace Vasker::Engine
{
namespace
{
/// Sixty frames of 1/60 s count as a second, whichever way their sum was rounded.
constexpr Seconds Tolerance{1e-6};
}

void FrameWait::await_resume() const
{
    _token.ThrowIfCancellationRequested();
    if (_failure)
        std::rethrow_exception(_failure);
}

void FrameWait::WakeThoseDue(Detail::Link& queue)
{
    // A woken task may end any other wait and begin new ones. Two links of our own hold the place and the end.
    Detail::Link cursor;
    Detail::Link end;
    end.LinkBefore(queue);
    cursor.LinkBefore(queue.Next());
    while (&cursor.Next() != &end)
    {
        auto& wait = static_cast<FrameWait&>(cursor.Next());
        wait.LinkBefore(cursor);
        if (wait.Check())
            wait.Wake();
    }
}

bool FrameWait::Check() noexcept
{
    try
    {
        return _token.IsCancellationRequested() || _isDue();
    }
    catch (...)
    {
        _failure = std::current_exception();
        return true;
    }
}

FrameWait Delay(Seconds duration, CancellationToken token)
{
    return Delay(duration, TimeKind::Game, std::move(token));
}

FrameWait Delay(Seconds duration, TimeKind kind, CancellationToken token)
{
    const FrameLoop& frames = FrameLoop::Current();
    // Small enough for std::function to hold without allocating.
    const auto isDue = [end = frames.Time(kind) + duration - Tolerance,
                        frame = static_cast<std::uint32_t>(frames.FrameCount()), kind] {
        const FrameLoop& now = FrameLoop::Current();
        return static_cast<std::uint32_t>(now.FrameCount()) != frame && now.Time(kind) >= end;
    };
    return {FramePhase::Waits, isDue, std::move(token)};
}

FrameWait DelayFrames(int count, CancellationToken token)
{
    const FrameLoop& frames = FrameLoop::Current();
    return WaitUntil([&frames, end = frames.FrameCount() + count] { return frames.FrameCount() >= end; },
                     std::move(token));
}

FrameWait NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

FrameWait WaitForEndOfFrame(CancellationToken token)
{
    return {FramePhase::EndOfFrame, [] { return true; }, std::move(token)};
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return {FramePhase::Waits, std::move(condition), std::move(token)};
}
}
