/*
 * Formats a time span as minutes and seconds within the hour.
 */
#include "core/extensions/TimeSpanExtensions.h"

#include <fmt/core.h>

#include <cmath>

namespace Vasker::Core::inline TimeSpanExtensions
{
std::string ToStringMinutesAndSeconds(Seconds timeSpan)
{
    // 3725.9 s leaves 125.9, which is cut to 125 and gives "2:05". The remainder of a negative
    // span is not positive, so it becomes 0.
    const double withinHour = std::fmod(timeSpan.count(), Seconds{1h}.count());
    const int seconds = withinHour > 0 ? static_cast<int>(withinHour) : 0;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string ToStringMinutesAndSeconds(int seconds)
{
    return ToStringMinutesAndSeconds(Seconds{seconds});
}
}
