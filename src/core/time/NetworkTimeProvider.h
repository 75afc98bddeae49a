#pragma once

#include "core/network/BackEndTimeClient.h"
#include "core/time/ApplicationFocusObserver.h"

// The synchronisation has a client of its own, because whoever asks for IServerTimeProvider gets the game's time.
namespace Vasker::Core
{
class INetworkTimeFetcher : public virtual IServerTimeFetcher
{
};

class NetworkTimeFetcher final : public INetworkTimeFetcher, public ServerTimeFetcher
{
public:
    using ServerTimeFetcher::ServerTimeFetcher;
};

class DaemonService final : public DemonService
{
public:
    using DemonService::DemonService;
};

class INetworkTimeProvider : public virtual IServerTimeProvider
{
};

/// The back end's time, fetched at the start and whenever the focus comes back, whatever the probes say.
class NetworkTimeProvider final : public INetworkTimeProvider, public BackEndTimeClient
{
public:
    NetworkTimeProvider(const IApplicationFocusObserver& focus, INetworkTimeFetcher& fetcher, const IClock& clock)
        : BackEndTimeClient{fetcher, clock}, _focus{focus}
    {
    }

    void Initialize() override;

private:
    std::unique_ptr<DemonService> CreateRetryLoop(Seconds startDelay, Seconds step, Seconds maxDelay) const override;

    const IApplicationFocusObserver& _focus;
};
}
