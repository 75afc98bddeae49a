#include "data/dailyreset/ResetTimeProvider.h"

#include "core/extensions/TimeUtils.h"

namespace Vasker::Data
{
Instant ResetTimeProvider::GetResetTime(Instant serverTime, int hoursAfterMidnight) const
{
    // Cut down to the calendar day, so that the hours are counted on the local clock from 00:00.
    const auto tomorrow = std::chrono::floor<std::chrono::days>(_clock.ToLocal(NextLocalMidnight(serverTime, _clock)));
    return _clock.FromLocal(tomorrow + std::chrono::hours{hoursAfterMidnight});
}
}
