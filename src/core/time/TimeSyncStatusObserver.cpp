#include "core/time/TimeSyncStatusObserver.h"

namespace Vasker::Core
{
void TimeSyncStatusObserver::Initialize()
{
    _focus.Initialize();
    _focus.ApplicationFocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); }).AddTo(_scope);
}

void TimeSyncStatusObserver::Dispose()
{
    _scope.Dispose();
    _onSyncStatusChanged.Dispose();
}

void TimeSyncStatusObserver::OnFocusChanged(bool hasFocus)
{
    if (hasFocus && !_sync.Syncing().Value())
        Synchronize().AddTo(_scope);
}

Task<> TimeSyncStatusObserver::Synchronize()
{
    _onSyncStatusChanged.OnNext(co_await _sync.SynchronizeTimeAsync());
}
}
