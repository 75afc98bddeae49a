/*
 * Runs the daily cycle: wait for server time, count down to the reset, run the resetters, store
 * the next time and count down again.
 */
#include "data/dailyreset/RewardsTimerService.h"

#include "core/extensions/TimeUtils.h"
#include "core/logging/RegisteredCategory.h"

namespace Vasker::Data
{
namespace
{
const RegisteredCategory<RewardsTimerServiceLogger> Registration;
}

void RewardsTimerService::Initialization()
{
    // Only the first sync starts the timer; a later one must not set up a second countdown.
    _initDisposable = _serverTime.IsSynced().Where(std::identity{}).Take(1).Subscribe([this] { InitTimer(); });
}

void RewardsTimerService::Dispose()
{
    // Goes first, so that a late sync can't start a countdown after the others are disposed.
    _initDisposable.Dispose();
    _resetters.Clear();
    _countdown.Dispose();
}

void RewardsTimerService::InitTimer()
{
    const std::optional<Instant> stored = _stored.ReadResetTime();
    // A stored time is used even when it has passed. The countdown then finishes at its first
    // tick, and one reset covers all the days missed.
    const Instant resetTime = stored ? *stored : WriteResetTime();
    CountDownTo(resetTime);
    LoggerExtension::Log(_logger,
                         fmt::format("Rewards timer InitTimer, resetTime is {}", ToLocalText(resetTime, _clock)));
}

void RewardsTimerService::OnReset()
{
    // Runs before the new time is written, so that the save requested there includes the
    // resetters' changes.
    _resetters.ResetAll();
    const Instant resetTime = WriteResetTime();
    CountDownTo(resetTime);
    LoggerExtension::Log(_logger,
                         fmt::format("Rewards timer reset at {}, new time is {}",
                                     ToLocalText(_serverTime.ServerTime(), _clock), ToLocalText(resetTime, _clock)));
}

Instant RewardsTimerService::WriteResetTime()
{
    // Zero hours after midnight puts the reset at midnight itself.
    const Instant resetTime = _resetTimes.GetResetTime(_serverTime.ServerTime(), 0);
    _stored.WriteResetTime(resetTime);
    _saving.RequestSave();
    return resetTime;
}

void RewardsTimerService::CountDownTo(Instant resetTime)
{
    _countdown.SetupTimer(resetTime, [this] { OnReset(); });
}
}
