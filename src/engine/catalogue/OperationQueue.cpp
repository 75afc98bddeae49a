#include "engine/catalogue/OperationQueue.h"

#include "engine/async/FrameLoop.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Http.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
constexpr std::chrono::milliseconds DownloadPollInterval{1};

/// Of a frame at 60 a second, this leaves enough to draw a loading screen.
constexpr std::chrono::milliseconds WaitPerFrame{12};
}

OperationQueue::OperationQueue(FrameLoop& frames, IDevice& device, Workers& workers)
    : _device{device}, _workers{workers}, _frameWork{frames.On(FramePhase::Input, [this] { RunFrame(); })},
      _catchingUp{frames.On(FramePhase::EndOfFrame, [this] { CatchUp(); })}
{
}

OperationQueue::~OperationQueue()
{
    // A task that wakes to the cancellation may start another.
    while (!_operations.empty())
    {
        const std::shared_ptr<OperationState> operation = _operations.back().lock();
        _operations.pop_back();
        if (operation)
            operation->Release();
    }
}

std::shared_ptr<OperationState> OperationQueue::Add(std::string name, OperationState::Plan plan)
{
    auto operation = std::make_shared<OperationState>(std::move(name), std::move(plan), [this] { Advance(); });
    _operations.push_back(operation);
    return operation;
}

void OperationQueue::RunFrame()
{
    const auto deadline = std::chrono::steady_clock::now() + WaitPerFrame;
    if (_device.Clock().IsStepped())
    {
        while (!_workers.IsIdle())
            _workers.DeliverNext();
    }
    else
    {
        // As they come, since each may be what the next of a chain waits for.
        do
            _workers.DeliverFinished();
        while (_workers.WaitForAny(deadline));
    }

    CompleteThoseDone();
}

void OperationQueue::CatchUp()
{
    // What finished while the frame was drawn starts its next jobs now, and an operation that it ends lets the next of
    // a chain begin, also a scene swap between this frame and the next, and not after the wait for the next frame. It
    // waits for nothing, so that a job in the background never holds a frame back. Under a stepped clock nothing is
    // left, and the order of tasks never depends on the machine's speed.
    if (_device.Clock().IsStepped())
        return;
    _workers.DeliverFinished();
    CompleteThoseDone();
}

void OperationQueue::CompleteThoseDone()
{
    // By index, because a completion may start further operations. Those are left for the next time.
    std::erase_if(_operations, [](const auto& operation) { return operation.expired(); });
    for (std::size_t index = 0, count = _operations.size(); index < count; ++index)
    {
        if (const std::shared_ptr<OperationState> operation = _operations[index].lock())
            operation->CompleteIfWorkIsDone();
    }
}

void OperationQueue::Advance()
{
    if (!_workers.IsIdle())
        return _workers.DeliverNext();

    std::this_thread::sleep_for(DownloadPollInterval);
    _device.Http().DeliverBackground();
}
}
