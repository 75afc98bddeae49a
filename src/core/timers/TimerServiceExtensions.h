/*
 * Spares callers the making of a TimerModel, and lets them ask about a timer by its model. Apart
 * from Construct, which sets the clock for the overloads by duration, these functions end in a
 * call on the service they are given.
 */
#pragma once

#include "core/timers/ITimerService.h"
#include "core/timers/LocalTimeProvider.h"

namespace Vasker::Core::TimerServiceExtensions
{
/// Names the clock from which durations are counted. Each new TimerService names its own.
void Construct(const ILocalTimeProvider& localTimeProvider);

/// A duration-based timer on the device's clock.
[[nodiscard]] std::shared_ptr<ITimer> Create(ITimerService& service, std::string key, double secondsDuration,
                                             bool isSoloTick, float secondsTickInterval, TimerCallbacks callbacks = {});
// Takes the key that unnamed timers share, so a lookup by key cannot tell it from the others.
[[nodiscard]] std::shared_ptr<ITimer> Create(ITimerService& service, double secondsDuration, bool isSoloTick,
                                             float secondsTickInterval, TimerCallbacks callbacks = {});

/// CreateSynced, with the model made solo first if `isSoloTick`.
Task<std::shared_ptr<ITimer>> Create(ITimerService& service, std::shared_ptr<ITimerModel> model, bool isSoloTick,
                                     TimerCallbacks callbacks = {}, CancellationToken token = {});
// The end is a fixed instant, so losing the clock does not move it. Takes the anonymous key as
// well.
Task<std::shared_ptr<ITimer>> Create(ITimerService& service, Instant endTime, bool isServerTimeBased, bool isSoloTick,
                                     float secondsTickInterval, TimerCallbacks callbacks = {},
                                     CancellationToken token = {});

// Asks by key, so another model with the same key gets the same answer.
inline bool IsActive(const ITimerService& service, const ITimerModel& model)
{
    return service.IsActive(model.Key());
}

inline bool IsExist(const ITimerService& service, const ITimerModel& model)
{
    return service.IsExist(model.Key());
}

inline std::shared_ptr<ITimer> TryGetTimer(const ITimerService& service, const ITimerModel& model)
{
    return service.TryGetTimer(model.Key());
}
}
