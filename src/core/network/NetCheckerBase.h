#pragma once

#include "core/network/INetworkStatusFacade.h"
#include "engine/di/Lifecycle.h"

namespace Vasker::Core
{
/// The streams of a checker, however it comes by its statuses.
class NetCheckerBase : public INetworkStatusFacade, public IContainerInitializable, public IDisposable
{
public:
    Observable<> OnCheckStarted() const final { return _onCheckStarted.AsObservable(); }
    Observable<NetworkStatus> OnCheckFinished() const final { return _onCheckFinished.AsObservable(); }
    Observable<NetworkStatus> OnConnectionStatusChanged() const final
    {
        return _onConnectionStatusChanged.AsObservable();
    }
    Observable<> OnCheckTimeout() const final { return _onCheckTimeout.AsObservable(); }
    ReadOnlyReactiveProperty<NetworkStatus> LastStatus() const final { return _lastStatus; }

    void Dispose() override;

protected:
    void SendFinishedCallback(NetworkStatus status);
    void SetStatus(NetworkStatus status);

    /// After OnConnectionStatusChanged, and before LastStatus follows.
    virtual void OnStatusChanging(NetworkStatus) {}

    Subject<> _onCheckStarted;
    Subject<> _onCheckTimeout;
    CompositeDisposable _scope;

private:
    Subject<NetworkStatus> _onCheckFinished;
    Subject<NetworkStatus> _onConnectionStatusChanged;
    ReactiveProperty<NetworkStatus> _lastStatus{NetworkStatus::Pending};
};
}
