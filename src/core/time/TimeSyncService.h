#pragma once

#include "core/time/TimeDesynchronizeStatusProvider.h"
#include "engine/async/Task.h"

namespace Vasker::Core
{
class INetworkTimeProvider;

enum class SyncResult
{
    Success,
    NetworkError,
    Desynchronized
};

class ITimeSyncService
{
public:
    virtual ~ITimeSyncService() = default;

    /// Takes the back end's time as the game's if that has strayed from the device's. It never fails: a cancellation
    /// or a slow answer gives NetworkError.
    virtual Task<SyncResult> SynchronizeTimeAsync(CancellationToken token = {}) = 0;

    /// Gives the last attempt's result. A cancellation throws.
    virtual Task<SyncResult> SynchronizeTimeMultipleAttemptsAsync(int attemptCount, CancellationToken token = {}) = 0;
    virtual ReadOnlyReactiveProperty<bool> Syncing() const = 0;
};

class TimeSyncService final : public ITimeSyncService
{
public:
    TimeSyncService(INetworkTimeProvider& networkTime, IApplicationTimeCounter& counter,
                    const TimeDesynchronizeStatusProvider& status, TimeSyncValueProvider& syncValue)
        : _networkTimeProvider{networkTime}, _applicationTimeCounter{counter}, _desynchronizeStatusProvider{status},
          _timeSyncValueProvider{syncValue}
    {
    }

    Task<SyncResult> SynchronizeTimeAsync(CancellationToken token = {}) override;
    Task<SyncResult> SynchronizeTimeMultipleAttemptsAsync(int attemptCount, CancellationToken token = {}) override;
    ReadOnlyReactiveProperty<bool> Syncing() const override { return _syncing; }

private:
    Task<> TakeNetworkTime(CancellationToken token);

    INetworkTimeProvider& _networkTimeProvider;
    IApplicationTimeCounter& _applicationTimeCounter;
    const TimeDesynchronizeStatusProvider& _desynchronizeStatusProvider;
    TimeSyncValueProvider& _timeSyncValueProvider;
    ReactiveProperty<bool> _syncing;
};
}
