#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/device/Clock.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
/// The clock of every feature that goes by the calendar.
class IServerTimeProvider
{
public:
    virtual ~IServerTimeProvider() = default;

    virtual Instant ServerTime() const = 0;
    virtual ReadOnlyReactiveProperty<bool> IsSynced() const = 0;

    /// Waits until the time is synchronised. A cancellation ends the wait quietly.
    virtual Task<Instant> GetServerTime(CancellationToken token = {}) = 0;
    virtual Task<> ForceSync(CancellationToken token = {}) = 0;
};
}
