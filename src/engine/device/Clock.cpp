/*
 * Converts between instants and local times, trying the offsets a day before and a day after.
 */
#include "engine/device/Clock.h"

namespace Vasker::Engine
{
LocalTime IClock::ToLocal(Instant instant) const
{
    return LocalTime{instant.time_since_epoch() + UtcOffsetAt(instant)};
}

Instant IClock::FromLocal(LocalTime time) const
{
    const Instant asIfUtc{time.time_since_epoch()};
    const Instant byEarlierOffset = asIfUtc - UtcOffsetAt(asIfUtc - 24h);
    const Instant byLaterOffset = asIfUtc - UtcOffsetAt(asIfUtc + 24h);
    // When +1 h becomes +2 h at 02:00, 02:30 fits neither offset, and the earlier one gives 03:30.
    return ToLocal(byEarlierOffset) != time && ToLocal(byLaterOffset) == time ? byLaterOffset : byEarlierOffset;
}
}
