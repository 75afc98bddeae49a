/*
 * Ties an operator subscription's sources and frame timers to one lifetime, so that ending it also
 * cancels pending deliveries.
 */
#include "engine/reactive/Pipeline.h"

#include "engine/async/Timers.h"
#include "engine/async/Waits.h"

namespace Vasker::Engine::Detail
{
namespace
{
Task<> RunAtEndOfFrame(std::int64_t frame, std::function<void()> action)
{
    co_await FrameWait{FramePhase::EndOfFrame, [frame] { return FrameLoop::Current().FrameCount() >= frame; }, {}};
    action();
}
}

Subscription Pipeline::Start(const std::function<void(const std::shared_ptr<Pipeline>&)>& connect)
{
    const auto pipeline = std::make_shared<Pipeline>();
    // Held before connecting, so that a throwing `connect` stops the pipeline on the way out.
    Subscription subscription{pipeline};
    connect(pipeline);
    return subscription;
}

void Pipeline::AddDelay(int frames, std::function<void()> action)
{
    Add(AfterFrames(frames, std::move(action)));
}

void Pipeline::RestartCountdown(int frames, std::function<void()> action)
{
    // A countdown begun after Stop would outlive it. Called in frame 10 with 3, this acts at the
    // end of frame 13.
    if (!_parts.IsDisposed())
        _countdown = RunAtEndOfFrame(FrameLoop::Current().FrameCount() + frames, std::move(action)).Detach();
}

void Pipeline::Stop() noexcept
{
    _countdown.Dispose();
    _parts.Dispose();
}
}
