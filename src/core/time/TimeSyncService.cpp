/*
 * Brings the game's time into line with the back end's. An attempt ends at once if the clocks
 * agree; otherwise it fetches under a time limit and turns a failure into a SyncResult.
 */
#include "core/time/TimeSyncService.h"

#include "core/time/NetworkTimeProvider.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/reactive/FirstValue.h"

namespace Vasker::Core
{
namespace
{
// Covers the request and the wait for IsSynced together.
constexpr Seconds TimeLimit = 1s;
constexpr Seconds PauseAfterAttempt = 500ms;
}

Task<SyncResult> TimeSyncService::SynchronizeTimeAsync(CancellationToken token)
{
    if (!_desynchronizeStatusProvider.IsDesynchronized())
        co_return SyncResult::Success;

    Log::Info("Dont sync");
    // Linked, so that the caller's cancellation and the time limit both arrive as
    // OperationCanceled.
    auto attempt = CancellationTokenSource::Linked({token});
    attempt.CancelAfter(TimeLimit);
    // Clears the flag on every way out, as TimeSyncStatusObserver starts nothing while it is set.
    const ScopeExit ended{[this] { _syncing.Set(false); }};
    try
    {
        _syncing.Set(true);
        co_await TakeNetworkTime(attempt.Token());
        co_return SyncResult::Success;
    }
    catch (const OperationCanceled&)
    {
        co_return SyncResult::NetworkError;
    }
    catch (const std::exception&)
    {
        co_return SyncResult::Desynchronized;
    }
}

Task<SyncResult> TimeSyncService::SynchronizeTimeMultipleAttemptsAsync(int attemptCount, CancellationToken token)
{
    // Also the answer when attemptCount is zero or less.
    SyncResult result = SyncResult::Desynchronized;
    for (int attempt = 0; attempt < attemptCount; ++attempt)
    {
        result = co_await SynchronizeTimeAsync(token);
        if (result == SyncResult::Success)
            break;
        // An attempt turns a cancellation into NetworkError, so it is this wait that lets one
        // reach the caller.
        co_await Delay(PauseAfterAttempt, token);
    }
    co_return result;
}

Task<> TimeSyncService::TakeNetworkTime(CancellationToken token)
{
    co_await _networkTimeProvider.ForceSync(token);
    co_await FirstValue(_networkTimeProvider.IsSynced().Where(std::identity{}), token);
    // Nothing is stored after a cancellation, however the waits above ended.
    token.ThrowIfCancellationRequested();
    _timeSyncValueProvider.SetSyncTime(_networkTimeProvider.ServerTime());
    // The count belongs to the previous time: with 600 s on it, TimeProvider would run ten minutes
    // ahead.
    _applicationTimeCounter.Reset();
}
}
