/*
 * Ends an operation, either by turning its finished work into a result or a failure, or by
 * releasing it. Both ways empty the plan, so it no longer counts as running, before they resolve
 * what End waits for. Completing it again then does nothing.
 */
#include "engine/catalogue/OperationState.h"

namespace Vasker::Engine
{
OperationState::OperationState(std::string name, Plan plan, std::function<void()> advance)
    : _name{std::move(name)}, _plan{std::move(plan)}, _advance{std::move(advance)}
{
}

void OperationState::CompleteIfWorkIsDone()
{
    if (!_plan || !_plan->Work.IsDone())
        return;

    // A listener may drop the last handle.
    const auto self = shared_from_this();
    TakeOutcome();
    _completed.OnNext();
    _ended.TrySetResult();
}

void OperationState::WaitForCompletion()
{
    const auto self = shared_from_this();
    // The plan is tested on each turn, as it is gone once the operation is released or completed
    // meanwhile.
    while (_plan && !_plan->Work.IsDone())
        _advance();
    CompleteIfWorkIsDone();
}

void OperationState::Release() noexcept
{
    const auto self = shared_from_this();
    _isReleased = true;
    _completed.Dispose();
    _plan.reset();
    _result.reset();
    _finish = nullptr;
    _ended.TrySetResult();
}

void OperationState::TakeOutcome()
{
    _lastDownload = _plan->Download();
    _lastDownload.IsDone = true;
    // Emptied before the finish runs, so that a nested call to complete this operation returns at
    // once.
    Task<Finish> work = std::move(_plan->Work);
    _plan.reset();
    try
    {
        Finish finish = std::move(work).Result();
        _result = finish();
        // Finishing runs game code, which may have released this operation.
        if (!_isReleased)
            _finish = std::move(finish);
        _status = OperationStatus::Succeeded;
    }
    catch (...)
    {
        _failure = std::current_exception();
        _status = OperationStatus::Failed;
    }
}
}
