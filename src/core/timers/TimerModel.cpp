/*
 * Works out the time left until an end instant, and moves that end when a duration-based model
 * regains its clock.
 */
#include "core/timers/TimerModel.h"

#include "core/extensions/TimeUtils.h"

#include <cmath>

namespace Vasker::Core
{
namespace
{
double RoundHalvesToEven(double value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}
}

double TimerModel::GetDurationSeconds(Instant currentTime) const
{
    return IsDue(currentTime) ? 0 : RoundHalvesToEven(SecondsBetween(currentTime, _time).count());
}

void TimerModel::SetSyncingChangeTime(Instant currentTime, double remainingSeconds, bool isSynced)
{
    if (!_isDurationBased)
        return;
    // With 10 s left at the loss and 4 s away, 6 s are left and the end moves to 6 s from now.
    // After 12 s away it is -2, so the model is due at once.
    _duration = isSynced ? _duration - SecondsBetween(_cachedTime, currentTime).count() : remainingSeconds;
    _cachedTime = currentTime;
    if (isSynced)
        SetupFinishTime(currentTime, RoundHalvesToEven(_duration));
}

void TimerModel::SetupFinishTime(Instant currentTime, double seconds)
{
    _time = AddSeconds(currentTime, Seconds{seconds});
}

bool TimerModel::TrySetup(Instant currentTime, double seconds)
{
    if (IsSetup())
        return false;
    SetupFinishTime(currentTime, seconds);
    return true;
}
}
