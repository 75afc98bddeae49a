/*
 * Ties the back end's time to the application's focus and the connection. Initialize subscribes to
 * both, BackEndTimeClient is given the fetcher and the clock, and the overrides here tell when the
 * time is current and record each answer.
 */
#pragma once

#include "core/network/ApplicationFocusProvider.h"
#include "core/network/BackEndTimeClient.h"
#include "core/network/NetCheckerAsync.h"
#include "core/network/NetworkStatusProvider.h"

namespace Vasker::Core
{
/// The back end's time, fetched anew whenever the focus or the connection comes back.
class ServerTimeProvider final : public BackEndTimeClient
{
public:
    ServerTimeProvider(const IApplicationFocusProvider& focus, const Logger<NetCheckerAsync>& logger,
                       const INetworkStatusProvider& network, IServerTimeFetcher& fetcher, const IClock& clock)
        : BackEndTimeClient{fetcher, clock}, _applicationFocus{focus}, _logger{logger}, _networkStatusProvider{network},
          _clock{clock}
    {
    }

    void Initialize() override;

private:
    bool IsSyncedWithInternetConnection() const
    {
        // Both are needed: a time that was synchronised before the connection dropped doesn't
        // count as up to date.
        return IsSynced().Value() && _networkStatusProvider.IsConnected().Value();
    }
    bool IsUpToDate() const override { return IsSyncedWithInternetConnection(); }
    void OnFetched(Instant serverTime) override;

    const IApplicationFocusProvider& _applicationFocus;
    // The constructor takes the logger of NetCheckerAsync, so the messages of this class go out
    // under that category.
    const CategoryLogger& _logger;
    const INetworkStatusProvider& _networkStatusProvider;
    const IClock& _clock;
    /// The device's time at the last answer.
    Instant _localSyncTime;
};
}
