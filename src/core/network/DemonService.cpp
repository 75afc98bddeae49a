#include "core/network/DemonService.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"

#include <algorithm>

namespace Vasker::Core
{
void DemonService::Execute(std::function<void()> action, std::function<bool()> stopCondition)
{
    if (!_isRunning && !_scope.IsDisposed())
        Repeat(std::move(action), std::move(stopCondition)).AddTo(_scope);
}

Task<> DemonService::Repeat(std::function<void()> action, std::function<bool()> stopCondition)
{
    _isRunning = true;
    const ScopeExit stopped{[this] { _isRunning = false; }};
    while (!stopCondition())
    {
        action();
        co_await Delay(_currentDelay);
        _currentDelay = std::min(_currentDelay + _step, _maxDelay);
    }
}
}
