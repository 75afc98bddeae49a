#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
enum class NetworkStatus
{
    /// No probe has ended yet.
    Pending,
    NoConnection,
    /// Somebody else answers, such as a hotel's login page.
    WalledGarden,
    Connected
};

class INetworkStatusFacade
{
public:
    virtual ~INetworkStatusFacade() = default;

    /// Once for each probe, before its OnCheckFinished or OnCheckTimeout.
    virtual Observable<> OnCheckStarted() const = 0;
    virtual Observable<NetworkStatus> OnCheckFinished() const = 0;
    virtual Observable<NetworkStatus> OnConnectionStatusChanged() const = 0;

    /// A probe was cancelled before it had an outcome.
    virtual Observable<> OnCheckTimeout() const = 0;

    /// Runs one probe, and gives the last status even if that probe is cancelled.
    virtual Task<NetworkStatus> CheckConnectionAsync(CancellationToken token = {}) = 0;
    virtual ReadOnlyReactiveProperty<NetworkStatus> LastStatus() const = 0;
};
}
