#pragma once

#include "core/network/DemonService.h"
#include "core/network/ServerTimeFetcher.h"
#include "core/time/IServerTimeProvider.h"
#include "engine/di/Lifecycle.h"

namespace Vasker::Core
{
/// Fetches the back end's time, one request at a time, and keeps it running on real time in between. Until the first
/// answer it runs from the device's time. A subclass says when to fetch.
class BackEndTimeClient : public virtual IServerTimeProvider, public IContainerInitializable, public IDisposable
{
public:
    Instant ServerTime() const final;
    ReadOnlyReactiveProperty<bool> IsSynced() const final { return _isSynced; }
    Task<Instant> GetServerTime(CancellationToken token = {}) final;
    Task<> ForceSync(CancellationToken token = {}) final;
    void Dispose() final;

protected:
    BackEndTimeClient(IServerTimeFetcher& fetcher, const IClock& clock);

    /// True starts the fetching afresh, until it succeeds. False stops it and ends the synchronisation.
    void ResetOrFetch(bool isWorthFetching);

    virtual std::unique_ptr<DemonService> CreateRetryLoop(Seconds startDelay, Seconds step, Seconds maxDelay) const;

    /// Whether a fetch can be skipped.
    virtual bool IsUpToDate() const { return _isSynced.Value(); }
    virtual void OnFetched(Instant) {}

    CompositeDisposable& Scope() { return _scope; }

private:
    void StartFetching();
    void ResetCancellationToken();
    void TryFetch();
    Task<> FetchServerTime(CancellationToken token);

    IServerTimeFetcher& _serverTimeFetcher;
    Instant _serverTime;
    /// The real time at which the back end's was _serverTime.
    Seconds _timeSinceLastSuccessFetch;
    ReactiveProperty<bool> _isSynced;
    bool _isSyncing = false;
    /// Cancels the fetch in flight, whoever awaits it.
    std::optional<CancellationTokenSource> _cancellationTokenSource;
    std::unique_ptr<DemonService> _demonService;
    CompositeDisposable _scope;
};
}
