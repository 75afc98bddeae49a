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
    : _serverTimeFetcher{fetcher}, _serverTime{clock.Now()}, _timeSinceLastSuccessFetch{RealTime()}
{
}

Instant BackEndTimeClient::ServerTime() const
{
    return AddSeconds(_serverTime, RealTime() - _timeSinceLastSuccessFetch);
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
    ResetCancellationToken();
    co_await FetchServerTime(std::move(token));
}

void BackEndTimeClient::Dispose()
{
    _scope.Dispose();
    _demonService.reset();
    CancelAndDispose(_cancellationTokenSource);
}

void BackEndTimeClient::ResetOrFetch(bool isWorthFetching)
{
    _demonService.reset();
    isWorthFetching ? StartFetching() : ResetCancellationToken();
}

std::unique_ptr<DemonService> BackEndTimeClient::CreateRetryLoop(Seconds startDelay, Seconds step,
                                                                 Seconds maxDelay) const
{
    return std::make_unique<DemonService>(startDelay, step, maxDelay);
}

void BackEndTimeClient::StartFetching()
{
    _demonService = CreateRetryLoop(FirstPause, PauseStep, LongestPause);
    _demonService->Execute([this] { TryFetch(); },
                           [this] { return _isSynced.Value() || !_serverTimeFetcher.CanFetch(); });
}

void BackEndTimeClient::ResetCancellationToken()
{
    CancelAndDispose(_cancellationTokenSource);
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
    _cancellationTokenSource = CancellationTokenSource::Linked({token});
    const std::optional<Instant> time = co_await _serverTimeFetcher.GetTime(_cancellationTokenSource->Token());
    if (!time)
        co_return;
    _serverTime = *time;
    _timeSinceLastSuccessFetch = RealTime();
    OnFetched(*time);
    _isSynced.Set(true);
}
}
