/*
 * Creates timers from models, and passes questions about them by key straight to the provider.
 */
#pragma once

#include "core/time/IServerTimeProvider.h"
#include "core/timers/ITimerService.h"
#include "core/timers/LocalTimeProvider.h"
#include "core/timers/TimersProvider.h"

namespace Vasker::Core
{
class TimerService final : public ITimerService
{
public:
    /// Without a server time, Create goes by the device's and CreateSynced refuses a model that asks for it.
    TimerService(ITimerFactory& factory, ITimersProvider& timers, IServerTimeProvider* serverTime,
                 const ILocalTimeProvider& localTime);

    // Waits only for a model that is based on server time.
    Task<std::shared_ptr<ITimer>> CreateSynced(std::shared_ptr<ITimerModel> model, TimerCallbacks callbacks = {},
                                               CancellationToken token = {}) override;
    // Measures the time left at once, even if the server's time is not synchronised yet.
    std::shared_ptr<ITimer> Create(std::shared_ptr<ITimerModel> model, TimerCallbacks callbacks = {}) override;
    bool IsActive(std::string_view key) const override { return _timers.IsActive(key); }
    bool IsExist(std::string_view key) const override { return _timers.IsExist(key); }
    // Keys may repeat, and then the provider's first match is returned. Null when there is none.
    std::shared_ptr<ITimer> TryGetTimer(std::string_view key) const override { return _timers.TryGetTimer(key); }

private:
    Instant Now(bool isServerTimeBased) const;

    ITimerFactory& _factory;
    ITimersProvider& _timers;
    // May be null, so it is tested before each use.
    IServerTimeProvider* _serverTime;
    const ILocalTimeProvider& _localTime;
};
}
