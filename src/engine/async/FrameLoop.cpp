/*
 * Runs a frame as a fixed row of phases, after moving the clocks on. The one existing loop is
 * reachable through Current.
 */
#include "engine/async/FrameLoop.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
constexpr Seconds MinFrameTime{1e-5};

FrameLoop* current = nullptr;
}

FrameLoop::FrameLoop()
{
    if (current)
        throw std::logic_error{"Only one engine can exist at a time"};
    current = this;
}

FrameLoop::~FrameLoop()
{
    current = nullptr;
}

FrameLoop& FrameLoop::Current()
{
    if (!current)
        throw std::logic_error{"No engine exists"};
    return *current;
}

void FrameLoop::RunFrame(Seconds elapsed)
{
    ++_frameCount;
    // After a stall of 2 s, game time moves by a third of a second times the scale, but real time
    // by the full 2 s.
    _frameTime = std::clamp(elapsed, MinFrameTime, MaxFrameTime);
    _gameTime += _frameTime * _timeScale;
    _realTime += std::max(elapsed, MinFrameTime);

    for (std::size_t index = 0; index < _stages.size(); ++index)
    {
        _phase = static_cast<FramePhase>(index);
        // Work comes before the waiters, so a task woken in a phase sees what that phase has done.
        _stages[index].Work.OnNext();
        FrameWait::WakeThoseDue(_stages[index].Waiters);
    }
}

Subscription FrameLoop::On(FramePhase phase, std::function<void()> work)
{
    return StageOf(phase).Work.AsObservable().Subscribe([work = std::move(work)] { LogFailureOf(work); });
}

float FrameLoop::DeltaTime(TimeKind kind) const
{
    // Real time is unscaled here but still capped, unlike the real clock.
    return static_cast<float>(_frameTime.count()) * (kind == TimeKind::Game ? _timeScale : 1);
}
}
