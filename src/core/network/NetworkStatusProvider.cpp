/*
 * Turns the checker's status changes into a single connected flag, and starts one probe on
 * construction.
 */
#include "core/network/NetworkStatusProvider.h"

namespace Vasker::Core
{
NetworkStatusProvider::NetworkStatusProvider(INetworkStatusFacade& checker)
{
    // Subscribed before the probe starts, so that even an answer given at once reaches the flag.
    checker.OnConnectionStatusChanged()
        .Subscribe([this](NetworkStatus status) { _isConnected.Set(status == NetworkStatus::Connected); })
        .AddTo(_scope);
    checker.CheckConnectionAsync().AddTo(_scope);
}

void NetworkStatusProvider::Dispose()
{
    _scope.Dispose();
    _isConnected.Dispose();
}
}
