/*
 * Relays the engine's focus changes, once settled for a frame, from Initialize until Dispose.
 */
#include "core/time/ApplicationFocusObserver.h"

#include "engine/Engine.h"

namespace Vasker::Core
{
void ApplicationFocusObserver::Initialize()
{
    // TimeSyncStatusObserver calls this too, so whichever call comes first subscribes.
    if (_listening.IsRunning())
        return;
    _listening =
        _engine.FocusChanged().ThrottleFrame(1).Subscribe([this](bool hasFocus) { _focusChanged.OnNext(hasFocus); });
}

void ApplicationFocusObserver::Dispose()
{
    _listening.Dispose();
    _focusChanged.Dispose();
}
}
