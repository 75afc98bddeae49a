#include "core/network/NetCheckerBase.h"

namespace Vasker::Core
{
void NetCheckerBase::Dispose()
{
    _scope.Dispose();
    _onCheckStarted.Dispose();
    _onCheckTimeout.Dispose();
    _onCheckFinished.Dispose();
    _onConnectionStatusChanged.Dispose();
    _lastStatus.Dispose();
}

void NetCheckerBase::SendFinishedCallback(NetworkStatus status)
{
    _onCheckFinished.OnNext(status);
    SetStatus(status);
}

void NetCheckerBase::SetStatus(NetworkStatus status)
{
    if (status == _lastStatus.Value())
        return;
    _onConnectionStatusChanged.OnNext(status);
    OnStatusChanging(status);
    _lastStatus.Set(status);
}
}
