#include "core/network/NetCheckerBase.h"

namespace Vasker::Core
{
void NetCheckerBase::Dispose()
{
    _scope.Dispose();
    _onCheckStarted.Dispose();
    _onCheckTimeout.Dispose();
    _onCheckFinished.Dispose();
    _onStatusChanged.Dispose();
    _lastStatus.Dispose();
}

bool NetCheckerBase::SendFinishedCallback(NetworkStatus status)
{
    _onCheckFinished.OnNext(status);
    return SetStatus(status);
}

bool NetCheckerBase::SetStatus(NetworkStatus status)
{
    if (status == _lastStatus.Value())
        return false;
    _onStatusChanged.OnNext(status);
    _lastStatus.Set(status);
    return true;
}
}
