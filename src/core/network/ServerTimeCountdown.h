#pragma once

#include "core/time/IServerTimeProvider.h"
#include "engine/di/Lifecycle.h"

#include <map>
#include <string_view>

namespace Vasker::Core
{
class IServerTimeCountdown
{
public:
    virtual ~IServerTimeCountdown() = default;

    /// Starts the countdown at the first call, and from then on gives what is left of it, also below zero. The largest
    /// span while it can't start, because the time is not synchronised.
    virtual Task<Seconds> UntilTomorrow(CancellationToken token = {}) = 0;

    /// The same without starting it, and absent in place of the largest span.
    virtual std::optional<Seconds> TryGetUntilTomorrow() const = 0;
};

class ServerTimeCountdown final : public IServerTimeCountdown, public IContainerInitializable, public IDisposable
{
public:
    static constexpr std::string_view UntilTomorrowTimerID = "UntilTomorrow";

    ServerTimeCountdown(const IServerTimeProvider& serverTime, const IClock& clock)
        : _serverTimeProvider{serverTime}, _clock{clock}
    {
    }

    void Initialize() override;
    void Dispose() override { _ticks.Dispose(); }
    Task<Seconds> UntilTomorrow(CancellationToken token = {}) override;
    std::optional<Seconds> TryGetUntilTomorrow() const override;

private:
    void Tick();

    const IServerTimeProvider& _serverTimeProvider;
    const IClock& _clock;
    std::map<std::string_view, Seconds> _timers;
    Subscription _ticks;
};
}
