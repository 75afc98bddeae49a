#pragma once

#include "assets/Prelude.h"
#include "core/network/NetworkStatusProvider.h"

namespace Vasker::Assets
{
class ICancellationTokenProvider
{
public:
    virtual ~ICancellationTokenProvider() = default;

    virtual CancellationToken Token() const = 0;
};

/// For downloads that should stop with the connection: each token lasts until that is lost, and one that is taken while
/// there is none is cancelled already. The game's content is local, so no installer binds it.
class CancellationTokenProvider final : public ICancellationTokenProvider,
                                        public IContainerInitializable,
                                        public IDisposable
{
public:
    explicit CancellationTokenProvider(const INetworkStatusProvider& network) : _network{network} {}

    CancellationToken Token() const override { return _source.Token(); }
    void Initialize() override;
    void Dispose() override;

private:
    void OnConnectionChanged(bool isConnected);

    const INetworkStatusProvider& _network;
    CancellationTokenSource _source;
    Subscription _watching;
};
}
