#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"

#include <string>
#include <string_view>

namespace Vasker::Core
{
inline namespace TimeUtils
{
/// Reads the server's answer, {"timestamp":1700000000.5}, in which the number is found by its place alone. Throws
/// ArgumentError when it is none, or lies outside the years that a stored time can have.
Instant UnixTimeStampToInstant(std::string_view unixTimeStamp, const IClock& clock);

/// The same on the device's wall clock.
LocalTime UnixTimeStampToDateTime(std::string_view unixTimeStamp, const IClock& clock);

/// `to - from`, which would overflow for instants that lie centuries apart.
Seconds SecondsBetween(Instant from, Instant to);

Instant AddSeconds(Instant instant, Seconds span);

/// When the device's next day begins, strictly after `instant`. A day whose midnight is skipped begins with the skip.
Instant NextLocalMidnight(Instant instant, const IClock& clock);

/// For the log: "2031-05-17T00:00:00+01:00".
std::string ToLocalText(Instant instant, const IClock& clock);
}
}
