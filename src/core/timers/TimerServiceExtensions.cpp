/*
 * Builds models from durations or end times and passes them to a service. The overloads by
 * duration read LocalClock and use the service's immediate Create, while those that return a task
 * go through CreateSynced.
 */
#include "core/timers/TimerServiceExtensions.h"

#include "core/extensions/TimeUtils.h"

namespace Vasker::Core::TimerServiceExtensions
{
namespace
{
// Not set until the first Construct, so a TimerService has to exist before a timer is created by
// duration. The latest one constructed decides the clock, whichever service is passed to Create.
Ref<const ILocalTimeProvider> LocalClock;
}

void Construct(const ILocalTimeProvider& localTimeProvider)
{
    LocalClock = &localTimeProvider;
}

std::shared_ptr<ITimer> Create(ITimerService& service, std::string key, double secondsDuration, bool isSoloTick,
                               float secondsTickInterval, TimerCallbacks callbacks)
{
    TimerOptions options{.Key = std::move(key), .TickIntervalSeconds = secondsTickInterval, .IsSoloTick = isSoloTick};
    // One reading gives both the end and the instant at which `secondsDuration` was left, so the
    // two agree.
    const Instant now = LocalClock->LocalTime();
    const Instant end = AddSeconds(now, Seconds{secondsDuration});
    return service.Create(std::make_shared<TimerModel>(end, secondsDuration, now, std::move(options)),
                          std::move(callbacks));
}

std::shared_ptr<ITimer> Create(ITimerService& service, double secondsDuration, bool isSoloTick,
                               float secondsTickInterval, TimerCallbacks callbacks)
{
    return Create(service, std::string{TimerModel::AnonymousKey}, secondsDuration, isSoloTick, secondsTickInterval,
                  std::move(callbacks));
}

Task<std::shared_ptr<ITimer>> Create(ITimerService& service, std::shared_ptr<ITimerModel> model, bool isSoloTick,
                                     TimerCallbacks callbacks, CancellationToken token)
{
    // False leaves the model's own setting alone. This has to come before the timer is registered,
    // since its tick group is chosen from the model then.
    if (isSoloTick)
        model->SetSoloTick(true);
    return service.CreateSynced(std::move(model), std::move(callbacks), std::move(token));
}

Task<std::shared_ptr<ITimer>> Create(ITimerService& service, Instant endTime, bool isServerTimeBased, bool isSoloTick,
                                     float secondsTickInterval, TimerCallbacks callbacks, CancellationToken token)
{
    const TimerOptions options{
        .TickIntervalSeconds = secondsTickInterval, .IsServerTimeBased = isServerTimeBased, .IsSoloTick = isSoloTick};
    return service.CreateSynced(std::make_shared<TimerModel>(endTime, options), std::move(callbacks), std::move(token));
}
}
