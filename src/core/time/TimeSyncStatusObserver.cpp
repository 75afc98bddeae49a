/*
 * Turns a regained focus into a synchronisation and publishes the result.
 */
#include "core/time/TimeSyncStatusObserver.h"

#include "core/extensions/CancellationTokenSourceExtensions.h"

namespace Vasker::Core
{
void TimeSyncStatusObserver::Initialize()
{
    // Repeating this call is harmless, so it doesn't matter whether the container has initialised
    // the focus observer yet.
    _focusObserver.Initialize();
    _focusObserver.ApplicationFocusChanged()
        .Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); })
        .AddTo(_scope);
}

void TimeSyncStatusObserver::Dispose()
{
    // Listening ends first, so that no focus change starts a synchronisation during the rest.
    _scope.Dispose();
    CancelAndDispose(_cancellationTokenSource);
    _onSyncStatusChanged.Dispose();
}

void TimeSyncStatusObserver::OnFocusChanged(bool hasFocus)
{
    // A synchronisation that is already running, whoever began it, isn't started again.
    if (hasFocus && !_timeSyncService.Syncing().Value())
        Synchronize().AddTo(_scope);
}

Task<> TimeSyncStatusObserver::Synchronize()
{
    _cancellationTokenSource = CancelAndCreate(_cancellationTokenSource);
    _onSyncStatusChanged.OnNext(co_await _timeSyncService.SynchronizeTimeAsync(_cancellationTokenSource->Token()));
}
}
