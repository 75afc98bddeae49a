/*
 * Links the focus observer to the time service: a returning focus comes in, and a SyncResult goes
 * out to the subscribers.
 */
#pragma once

#include "core/time/ApplicationFocusObserver.h"
#include "core/time/TimeSyncService.h"

namespace Vasker::Core
{
class ITimeSyncStatusObserver : public IContainerInitializable
{
public:
    // Covers only synchronisations that this observer starts, and gives Success too when the time
    // was close enough to need no fetch.
    virtual Observable<SyncResult> OnSyncStatusChanged() const = 0;
};

/// Synchronises whenever the player comes back, who may have set the device's clock meanwhile.
class TimeSyncStatusObserver final : public ITimeSyncStatusObserver, public IDisposable
{
public:
    TimeSyncStatusObserver(IApplicationFocusObserver& focus, ITimeSyncService& sync)
        : _focusObserver{focus}, _timeSyncService{sync}
    {
    }

    Observable<SyncResult> OnSyncStatusChanged() const override { return _onSyncStatusChanged.AsObservable(); }
    void Initialize() override;
    void Dispose() override;

private:
    void OnFocusChanged(bool hasFocus);
    Task<> Synchronize();

    // Not const, because Initialize initialises it as well.
    IApplicationFocusObserver& _focusObserver;
    ITimeSyncService& _timeSyncService;
    Subject<SyncResult> _onSyncStatusChanged;
    // Empty until the first synchronisation. Each one replaces it, and Dispose cancels the last.
    std::optional<CancellationTokenSource> _cancellationTokenSource;
    // Holds the focus subscription and the synchronisation tasks, so that Dispose ends both.
    CompositeDisposable _scope;
};
}
