/*
 * Measures a frame from BeginFrame to EndFrame, which the engine's BetweenFrames phase calls.
 * EndFrame records each frame, and Measure hands out those of its own work.
 */
#include "FrameMeter.h"

#include "AllocationCount.h"
#include "ProcessFigures.h"
#include "engine/async/FrameLoop.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

namespace Vasker::Bench
{
FrameMeter::FrameMeter(Vasker::Engine::Engine& engine)
    : _engine{engine}, _ending{engine.Frames().On(Engine::FramePhase::BetweenFrames, [this] { EndFrame(); })}
{
}

void FrameMeter::BeginFrame()
{
    _startedAt = NowMs();
    _allocationsAtStart = AllocationCount();
}

std::vector<FrameMeter::Frame> FrameMeter::Measure(const std::function<void()>& work)
{
    // Drops the frames that ended outside any measurement.
    _frames.clear();
    work();
    return _frames;
}

void FrameMeter::EndFrame()
{
    const Engine::RenderStats& stats = _engine.Rendering().Stats();
    // Taken before glFinish, so that waiting for the GPU doesn't count as logic.
    const double logicMs = NowMs() - _startedAt - std::chrono::duration<double, std::milli>{stats.GlTime}.count();
    // Read before push_back, which may itself allocate.
    const long allocations = AllocationCount() - _allocationsAtStart;
    glFinish();
    _frames.push_back({NowMs() - _startedAt, logicMs, stats.DrawCalls, allocations});
}
}
