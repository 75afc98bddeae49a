#pragma once

#include "engine/Engine.h"

namespace Vasker::Bench
{
/// Times each frame of a game from its input to the moment when GL has finished it.
class FrameMeter
{
public:
    struct Frame
    {
        double Ms = 0;

        /// Without the GL calls.
        double LogicMs = 0;
        int DrawCalls = 0;
        long Allocations = 0;
    };

    explicit FrameMeter(Vasker::Engine::Engine& engine);

    /// The device calls this when it has waited for the frame.
    void BeginFrame();

    /// The frames that run during `work`.
    std::vector<Frame> Measure(const std::function<void()>& work);

private:
    void EndFrame();

    Vasker::Engine::Engine& _engine;
    double _startedAt = 0;
    long _allocationsAtStart = 0;
    std::vector<Frame> _frames;
    Vasker::Engine::Subscription _ending;
};
}
