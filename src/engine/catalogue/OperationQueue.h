#pragma once

#include "engine/catalogue/OperationState.h"

#include <functional>

namespace Vasker::Engine
{
class FrameLoop;
class IDevice;
class Workers;

/// Completes operations at the start of each frame, oldest first, and at its end those whose work is done by then.
/// Under a real clock a frame that is done early goes on taking the workers' results while an operation runs, until
/// shortly before the next frame is due.
///
/// Under a stepped clock that frame waits for the workers, so whatever needs no download takes at most one frame. Under
/// a real one it waits for most of a frame, and takes the workers' results and completes operations as they come, also
/// once the frame is drawn, since a load is a chain of quick jobs, and often of operations, that would otherwise take a
/// frame each. Where it would wait for the workers, it gives the time to whatever asked for spare time.
class OperationQueue
{
public:
    OperationQueue(FrameLoop& frames, IDevice& device, Workers& workers);

    /// Releases every operation.
    ~OperationQueue();

    std::shared_ptr<OperationState> Add(std::string name, OperationState::Plan plan);

    /// `step` is called, again and again, where the frame thread would otherwise wait for the workers and none of
    /// their work has come: it does one short piece of work and says whether it did any.
    void OnSpareTime(std::function<bool()> step) { _spareStep = std::move(step); }

private:
    void RunFrame();
    void CatchUp();
    void UseTheRestOfTheFrame();
    bool IsAnyRunning() const;
    void CompleteThoseDone(std::size_t limit);
    void DeliverAndComplete(std::size_t limit);
    void Advance();
    /// Whether some of the workers' work has come by then.
    bool WaitForWorkers(std::chrono::steady_clock::time_point deadline);
    void SetAsideThoseEnded();

    IDevice& _device;
    Workers& _workers;

    /// Those that may still be running, oldest first. Each frame looks at these alone.
    std::vector<std::weak_ptr<OperationState>> _operations;

    /// Those that have completed or been released, kept only so that the queue's end releases them too.
    std::vector<std::weak_ptr<OperationState>> _ended;
    std::size_t _endedPruneAt = 0;
    Subscription _frameWork;
    Subscription _catchingUp;
    Subscription _usingTheRest;
    std::chrono::steady_clock::time_point _frameBegan;
    std::function<bool()> _spareStep;
};
}
