/*
 * Declares the service that drives the daily reset and shows the time left until it. The service
 * holds no countdown or list of resetters of its own, but joins collaborators that calculate the
 * reset time, store it, count down to it and run the resetters. Nothing happens on construction:
 * Initialization waits for server time, and Dispose ends the cycle.
 */
#pragma once

#include "core/logging/Logger.h"
#include "core/phases/StartPhases.h"
#include "core/time/IServerTimeProvider.h"
#include "data/dailyreset/IRewardsResetTimeModelProvider.h"
#include "data/dailyreset/ResetTimeProvider.h"
#include "data/dailyreset/RewardsTimeResetterProvider.h"
#include "data/dailyreset/RewardsTimerTextProvider.h"
#include "data/saving/ISaveTriggerProvider.h"

namespace Vasker::Data
{
// What a screen needs to show the countdown; it gives no way to start or force a reset.
class IRewardsTimerService
{
public:
    virtual ~IRewardsTimerService() = default;

    /// The time until the next reset.
    virtual ReadOnlyReactiveProperty<Data::TimerData> TimerData() const = 0;
};

// Has no members, because it serves only as the type that tells this service's log category from
// others.
class RewardsTimerServiceLogger final : public ILoggerCategory
{
};

/// Calls every IRewardsTimeResetter at the player's midnight.
class RewardsTimerService final : public IRewardsTimerService,
                                  public IInitializable<PreloaderInitializeState>,
                                  public IDisposable
{
public:
    RewardsTimerService(const IServerTimeProvider& serverTime, IRewardsResetTimeModelProvider& stored,
                        ISaveTriggerProvider& saving, const IResetTimeProvider& resetTimes,
                        IRewardsTimeResetterProvider& resetters, IRewardsTimerTextProvider& countdown,
                        const Logger<RewardsTimerServiceLogger>& logger, const IClock& clock)
        : _serverTime{serverTime}, _stored{stored}, _saving{saving}, _resetTimes{resetTimes}, _resetters{resetters},
          _countdown{countdown}, _logger{logger}, _clock{clock}
    {
    }

    // Passes on the countdown's own property, so it stays valid when a reset replaces the timer
    // behind it.
    ReadOnlyReactiveProperty<Data::TimerData> TimerData() const override { return _countdown.TimerText(); }
    void Initialization() override;
    void Dispose() override;

private:
    void InitTimer();
    void OnReset();
    // Calculates the next reset from the server time, stores it, asks for a save and returns it
    // for the countdown.
    Instant WriteResetTime();
    void CountDownTo(Instant resetTime);

    // The collaborators are held by reference and must outlive the service.
    const IServerTimeProvider& _serverTime;
    IRewardsResetTimeModelProvider& _stored;
    ISaveTriggerProvider& _saving;
    const IResetTimeProvider& _resetTimes;
    IRewardsTimeResetterProvider& _resetters;
    IRewardsTimerTextProvider& _countdown;
    const Logger<RewardsTimerServiceLogger>& _logger;
    const IClock& _clock;
    // Holds the wait for the first sync, so that Dispose can end it.
    Subscription _initDisposable;
};
}
