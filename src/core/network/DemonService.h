#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"

namespace Vasker::Core
{
/// Tries something again and again, with growing pauses of game time. Destroying it stops it too.
class DemonService
{
public:
    DemonService(Seconds startDelay, Seconds step, Seconds maxDelay)
        : _step{step}, _maxDelay{maxDelay}, _currentDelay{startDelay}
    {
    }

    virtual ~DemonService() = default;

    /// Runs `action` now and after each pause, until `stopCondition` holds. Ignored while it runs and once disposed.
    void Execute(std::function<void()> action, std::function<bool()> stopCondition);
    void Dispose() { _scope.Dispose(); }

private:
    Task<> Repeat(std::function<void()> action, std::function<bool()> stopCondition);

    Seconds _step;
    Seconds _maxDelay;
    Seconds _currentDelay;
    bool _isRunning = false;
    CompositeDisposable _scope;
};
}
