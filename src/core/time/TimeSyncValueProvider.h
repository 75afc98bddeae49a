#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
/// What the last synchronisation with the back end gave, for TimeProvider to count on from.
class TimeSyncValueProvider
{
public:
    /// The smallest instant until a synchronisation has succeeded.
    ReadOnlyReactiveProperty<Instant> LastSyncedTime() const { return _syncTime; }
    void SetSyncTime(Instant time) { _syncTime.Set(time); }

private:
    ReactiveProperty<Instant> _syncTime{Instant::min()};
};
}
