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
        : BackEndTimeClient{fetcher, clock}, _focus{focus}, _logger{logger}, _network{network}, _clock{clock}
    {
    }

    void Initialize() override;

private:
    bool IsUpToDate() const override { return IsSynced().Value() && _network.IsConnected().Value(); }
    void OnFetched(Instant serverTime) override;

    const IApplicationFocusProvider& _focus;
    const CategoryLogger& _logger;
    const INetworkStatusProvider& _network;
    const IClock& _clock;
};
}
