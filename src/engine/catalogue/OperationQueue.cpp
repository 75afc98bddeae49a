#include "engine/catalogue/OperationQueue.h"

#include "engine/async/FrameLoop.h"
#include "engine/catalogue/Workers.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Http.h"

#include <algorithm>
#include <limits>

namespace Vasker::Engine
{
namespace
{
constexpr std::chrono::milliseconds DownloadPollInterval{1};

/// Of a frame at 60 a second, this leaves enough to draw a loading screen.
constexpr std::chrono::milliseconds WaitPerFrame{12};

/// From the start of a frame at 60 a second, the results taken after it has been drawn: the rest of its 16.7 ms leaves
/// room for what they resume before the next frame is due.
constexpr std::chrono::milliseconds TakenWithinFrame{14};
}

OperationQueue::OperationQueue(FrameLoop& frames, IDevice& device, Workers& workers)
    : _device{device}, _workers{workers}, _frameWork{frames.On(FramePhase::Input, [this] { RunFrame(); })},
      _catchingUp{frames.On(FramePhase::EndOfFrame, [this] { CatchUp(); })},
      _usingTheRest{frames.On(FramePhase::BetweenFrames, [this] { UseTheRestOfTheFrame(); })}
{
}

OperationQueue::~OperationQueue()
{
    // A task that wakes to the cancellation may start another.
    while (!_operations.empty() || !_ended.empty())
    {
        auto& from = _operations.empty() ? _ended : _operations;
        const std::shared_ptr<OperationState> operation = from.back().lock();
        from.pop_back();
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
    _frameBegan = std::chrono::steady_clock::now();
    const auto deadline = _frameBegan + WaitPerFrame;
    const bool isStepped = _device.Clock().IsStepped();
    while (isStepped && !_workers.IsIdle())
        _workers.DeliverNext();

    // Those that a completion starts are left for the end of the frame.
    SetAsideThoseEnded();
    const std::size_t present = _operations.size();
    if (!isStepped)
    {
        // As they come, since each may be what the next of a chain waits for, and so is the completion of an operation
        // whose work they finish: what that asks for next is begun now and waited for here, not after the wait.
        do
            DeliverAndComplete(present);
        while (WaitForWorkers(deadline));
    }
    CompleteThoseDone(present);
}

void OperationQueue::CatchUp()
{
    // What finished while the frame was drawn starts its next jobs now, and not after the wait for the next frame. It
    // waits for nothing, so that a job in the background never holds a frame back. Under a stepped clock nothing is
    // left, and the order of tasks never depends on the machine's speed.
    //
    // An operation begun in this frame whose work is done, such as a load of what is in memory already, completes now
    // and not a frame later. What it starts is drawn in the next frame, as it would have been.
    if (_device.Clock().IsStepped())
        CompleteThoseDone(std::numeric_limits<std::size_t>::max());
    else
        DeliverAndComplete(std::numeric_limits<std::size_t>::max());
}

void OperationQueue::UseTheRestOfTheFrame()
{
    // A frame that is done early would leave the thread asleep until the next, while the results that a load waits for
    // come in: a step that they end would then wait for that frame, and what it leads to would begin only then. It
    // sleeps here instead, waking as they come. With nothing under way it does not wait at all.
    if (_device.Clock().IsStepped())
        return;
    while (IsAnyRunning() && WaitForWorkers(_frameBegan + TakenWithinFrame))
        DeliverAndComplete(std::numeric_limits<std::size_t>::max());
}

bool OperationQueue::IsAnyRunning() const
{
    return std::ranges::any_of(_operations, [](const std::weak_ptr<OperationState>& slot) {
        const std::shared_ptr<OperationState> operation = slot.lock();
        return operation && operation->IsRunning();
    });
}

void OperationQueue::DeliverAndComplete(std::size_t limit)
{
    // One result at a time, since many take the frame thread a while, such as the pages that go to GL, and the workers
    // finish more meanwhile: an operation whose work is done completes at once, so that what it leads to is asked for
    // before the rest are taken, and not after.
    do
        CompleteThoseDone(limit);
    while (_workers.DeliverFinished(1) > 0);
}

void OperationQueue::CompleteThoseDone(std::size_t limit)
{
    // By index, because a completion may start further operations; the first `limit` alone are looked at.
    for (std::size_t index = 0; index < std::min(limit, _operations.size()); ++index)
    {
        if (const std::shared_ptr<OperationState> operation = _operations[index].lock())
            operation->CompleteIfWorkIsDone();
    }
}

void OperationQueue::SetAsideThoseEnded()
{
    // An operation never runs again once it has ended, so while nothing loads a frame looks at none.
    std::erase_if(_operations, [this](const std::weak_ptr<OperationState>& slot) {
        const std::shared_ptr<OperationState> operation = slot.lock();
        if (operation && !operation->IsRunning())
            _ended.push_back(slot);
        return !operation || !operation->IsRunning();
    });
    // Those that nobody holds any longer go now and then, so that the list keeps to the ones still held.
    if (_ended.size() > _endedPruneAt)
    {
        std::erase_if(_ended, [](const std::weak_ptr<OperationState>& slot) { return slot.expired(); });
        _endedPruneAt = std::max<std::size_t>(64, 2 * _ended.size());
    }
}

bool OperationQueue::WaitForWorkers(std::chrono::steady_clock::time_point deadline)
{
    const auto hasAnyCome = [this] { return _workers.WaitForAny(std::chrono::steady_clock::time_point{}); };
    bool isSpent = false;
    while (_spareStep && !_workers.IsIdle() && !hasAnyCome() && std::chrono::steady_clock::now() < deadline)
    {
        if (!_spareStep())
            break;
        isSpent = true;
    }
    // What came during a step that ran past the deadline is taken at the end of the frame, so that the frame is not
    // held back by results that it would otherwise have waited for no longer.
    if (isSpent && std::chrono::steady_clock::now() >= deadline)
        return false;
    return _workers.WaitForAny(deadline);
}

void OperationQueue::Advance()
{
    if (!_workers.IsIdle())
        return _workers.DeliverNext();

    std::this_thread::sleep_for(DownloadPollInterval);
    _device.Http().DeliverBackground();
}
}
