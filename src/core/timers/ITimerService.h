#pragma once

#include "core/timers/ITimer.h"
#include "core/timers/TimerModel.h"
#include "engine/async/Task.h"

namespace Vasker::Core
{
/// Either may be left out.
struct TimerCallbacks
{
    /// With the remaining seconds: at once, and after each change.
    std::function<void(double)> OnTick;
    /// Once. The model is reset afterwards.
    std::function<void()> OnFinish;
};

class ITimerService
{
public:
    virtual ~ITimerService() = default;

    /// Waits until the model's clock is synchronised, or the token is cancelled, and then creates the timer.
    virtual Task<std::shared_ptr<ITimer>> CreateSynced(std::shared_ptr<ITimerModel> model,
                                                       TimerCallbacks callbacks = {}, CancellationToken token = {}) = 0;

    /// The timer is the caller's to keep and to start.
    [[nodiscard]] virtual std::shared_ptr<ITimer> Create(std::shared_ptr<ITimerModel> model,
                                                         TimerCallbacks callbacks = {}) = 0;

    // These go by the first timer with that key.

    virtual bool IsActive(std::string_view key) const = 0;
    virtual bool IsExist(std::string_view key) const = 0;
    virtual std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const = 0;
};
}
