/*
 * Makes the key by which timers are sorted into tick groups.
 */
#pragma once

#include "core/timers/TimerModel.h"

namespace Vasker::Core
{
/// What the timers of one tick group have in common.
struct TimerKey
{
    static TimerKey Of(const ITimerModel& model) { return {model.TickIntervalSeconds(), model.IsSoloTick()}; }

    bool operator==(const TimerKey&) const = default;

    float TickInterval = 0;
    bool SoloTick = false;
};
}

template <>
struct std::hash<Vasker::Core::TimerKey>
{
    std::size_t operator()(const Vasker::Core::TimerKey& key) const
    {
        // With h as the interval's hash, a shared group gets 2h and a solo one 2h + 1.
        return 2 * std::hash<float>{}(key.TickInterval) + key.SoloTick;
    }
};
