/*
 * Tells TimeSyncService whether a synchronisation is needed, from the gap between two clocks and a
 * configured limit.
 */
#pragma once

#include "core/time/SystemTimeProvider.h"
#include "core/time/TimeProviders.h"

namespace Vasker::Core
{
class ITimeSyncConfig
{
public:
    virtual ~ITimeSyncConfig() = default;
    // The largest gap, in either direction, that still counts as synchronised.
    virtual float MaxSyncDifferenceSeconds() const = 0;
};

class TimeSyncConfig final : public ITimeSyncConfig
{
public:
    // Twenty minutes: a game clock 19 minutes off is left alone, one 21 minutes off is
    // synchronised.
    float MaxSyncDifferenceSeconds() const override { return 1200; }
};

class TimeDesynchronizeStatusProvider
{
public:
    TimeDesynchronizeStatusProvider(const ISystemTimeProvider& systemTime, const ITimeProvider& time,
                                    const ITimeSyncConfig& config, const IClock& clock)
        : _systemTimeProvider{systemTime}, _timeProvider{time}, _timeSyncConfig{config}, _clock{clock}
    {
    }

    /// Whether the game has no time yet, or one too far from the device's.
    bool IsDesynchronized() const;

private:
    bool TimeReceived() const;

    const ISystemTimeProvider& _systemTimeProvider;
    const ITimeProvider& _timeProvider;
    const ITimeSyncConfig& _timeSyncConfig;
    // Serves only to write both times as local text in the log; the comparison doesn't use it.
    const IClock& _clock;
};
}
