/*
 * Offers the connection state as a boolean that others can read and subscribe to. The constructor
 * feeds it from an INetworkStatusFacade, and Dispose ends that feed before the property itself.
 */
#pragma once

#include "core/network/INetworkStatusFacade.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
class INetworkStatusProvider
{
public:
    virtual ~INetworkStatusProvider() = default;

    /// False until a probe has got through.
    virtual ReadOnlyReactiveProperty<bool> IsConnected() const = 0;
};

class NetworkStatusProvider final : public INetworkStatusProvider, public IDisposable
{
public:
    /// Sends a probe of its own.
    explicit NetworkStatusProvider(INetworkStatusFacade& checker);

    ReadOnlyReactiveProperty<bool> IsConnected() const override { return _isConnected; }
    void Dispose() override;

private:
    ReactiveProperty<bool> _isConnected;
    // Holds the status subscription and the probe, whose handler writes to `_isConnected`. It is
    // therefore disposed first.
    CompositeDisposable _scope;
};
}
