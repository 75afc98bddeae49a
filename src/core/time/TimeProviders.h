#pragma once

#include "core/time/ApplicationTimeCounter.h"
#include "core/time/TimeSyncValueProvider.h"
#include "engine/device/Clock.h"

namespace Vasker::Core
{
/// The time that the game goes by.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;
    virtual Instant Now() const = 0;
};

/// Trusts the device.
class TimeProviderLocalTime final : public ITimeProvider
{
public:
    explicit TimeProviderLocalTime(const IClock& clock) : _clock{clock} {}

    Instant Now() const override { return _clock.Now(); }

private:
    const IClock& _clock;
};

/// Counts on from the last synchronisation. Bound in place of TimeProviderLocalTime, it makes the game go by the back
/// end.
class TimeProvider final : public ITimeProvider
{
public:
    TimeProvider(const TimeSyncValueProvider& syncValue, const IApplicationTimeCounter& counter)
        : _syncValue{syncValue}, _counter{counter}
    {
    }

    Instant Now() const override;

private:
    const TimeSyncValueProvider& _syncValue;
    const IApplicationTimeCounter& _counter;
};
}
