#include "core/network/BackEndTimeClient.h"

#include "core/extensions/CancellationTokenSourceExtensions.h"
#include "core/extensions/TimeUtils.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/reactive/FirstValue.h"

namespace Vasker::Core
{
namespace
{
constexpr Seconds FirstPause = 5s;
constexpr Seconds PauseStep = 1s;
constexpr Seconds LongestPause = 30s;

Seconds RealTime()
{
    return FrameLoop::Current().Time(TimeKind::Real);
}
}

BackEndTimeClient::BackEndTimeClient(IServerTimeFetcher& fetcher, const IClock& clock)
    : _fetcher{fetcher}, _serverTime{clock.Now()}, _fetchedAt{RealTime()}
{
}

Instant BackEndTimeClient::ServerTime() const
{
    return AddSeconds(_serverTime, RealTime() - _fetchedAt);
}

Task<Instant> BackEndTimeClient::GetServerTime(CancellationToken token)
{
    co_await SuppressCancellation(FirstValue(_isSynced.Where(std::identity{}), std::move(token)));
    co_return ServerTime();
}

Task<> BackEndTimeClient::ForceSync(CancellationToken token)
{
    if (_isSyncing && co_await SuppressCancellation(WaitUntil([this] { return !_isSyncing; }, token)))
        co_return;
    if (IsUpToDate())
        co_return;
    _isSynced.Set(false);
    co_await FetchServerTime(std::move(token));
}

void BackEndTimeClient::Dispose()
{
    _scope.Dispose();
    _retries.reset();
    CancelAndDispose(_fetch);
}

void BackEndTimeClient::Follow(const Observable<bool>& isWorthFetching)
{
    isWorthFetching.Subscribe([this](bool isWorthIt) { isWorthIt ? StartFetching() : Reset(); }).AddTo(_scope);
}

void BackEndTimeClient::StartFetching()
{
    _retries.emplace(FirstPause, PauseStep, LongestPause);
    _retries->Execute([this] { TryFetch(); }, [this] { return _isSynced.Value() || !_fetcher.CanFetch(); });
}

void BackEndTimeClient::Reset()
{
    _retries.reset();
    CancelAndDispose(_fetch);
    _isSynced.Set(false);
}

void BackEndTimeClient::TryFetch()
{
    if (!IsUpToDate() && !_isSyncing)
        FetchServerTime({}).AddTo(_scope);
}

Task<> BackEndTimeClient::FetchServerTime(CancellationToken token)
{
    _isSyncing = true;
    const ScopeExit ended{[this] { _isSyncing = false; }};

    // A source for each fetch, so that one caller's cancellation does not reach the fetches after it.
    _fetch = CancellationTokenSource::Linked({token});
    const std::optional<Instant> time = co_await _fetcher.GetTime(_fetch->Token());
    if (!time)
        co_return;
    _serverTime = *time;
    _fetchedAt = RealTime();
    OnFetched(*time);
    _isSynced.Set(true);
}
}
