/*
 * Reads Unix timestamps from the server's answer and calculates with instants. The text passes
 * through CutOutNumber, the number parser and ToInstant, and a failure in either of the last two
 * ends in the same ArgumentError. The caller's clock does the conversions between instants and
 * local time.
 */
#include "core/extensions/TimeUtils.h"

#include "core/errors/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/TextNumbers.h"
#include "engine/json/IsoDateTime.h"

#include <cmath>

namespace Vasker::Core::inline TimeUtils
{
namespace
{
constexpr std::string_view Prefix = R"({"timestamp":)";

/// Far beyond any date that is accepted, and small enough to be counted in ticks.
constexpr double MostSeconds = 1e11;

// Skips the length of the prefix without comparing it and drops one closing character:
// {"timestamp":17.5} has 18 characters, of which 13 and the last one go, leaving 17.5. A shorter
// body is logged and returned whole, so a bare 1700000000 is still read as a number.
std::string_view CutOutNumber(std::string_view body)
{
    if (body.size() > Prefix.size())
        return body.substr(Prefix.size(), body.size() - Prefix.size() - 1);

    const std::string_view rest = body.size() == Prefix.size() ? std::string_view{} : body;
    Log::Info("TIME{}", rest);
    return rest;
}

std::optional<Instant> ToInstant(double unixSeconds, const IClock& clock)
{
    // Has to come before the rounding, since a double that is not finite or too large cannot be
    // converted to an integer count.
    if (!std::isfinite(unixSeconds) || std::abs(unixSeconds) > MostSeconds)
        return std::nullopt;
    // A double holds no finer part of today's times.
    const std::chrono::local_time<IsoDateTime::Ticks> utc{
        std::chrono::round<std::chrono::microseconds>(Seconds{unixSeconds})};
    return IsoDateTime{utc, IsoDateTime::Zone::Utc}.ToInstant(clock);
}
}

Instant UnixTimeStampToInstant(std::string_view unixTimeStamp, const IClock& clock)
{
    const std::optional<double> seconds = ParseNumber<double>(Trimmed(CutOutNumber(unixTimeStamp)));
    const std::optional<Instant> time = seconds ? ToInstant(*seconds, clock) : std::nullopt;
    if (!time)
        throw ArgumentError{"unixTimeStamp", "The text holds no valid Unix time."};
    return *time;
}

LocalTime UnixTimeStampToDateTime(std::string_view unixTimeStamp, const IClock& clock)
{
    return clock.ToLocal(UnixTimeStampToInstant(unixTimeStamp, clock));
}

Seconds SecondsBetween(Instant from, Instant to)
{
    using std::chrono::microseconds;
    // Both are made coarser before the subtraction; casting the difference would come after the
    // overflow.
    return std::chrono::time_point_cast<microseconds>(to) - std::chrono::time_point_cast<microseconds>(from);
}

Instant AddSeconds(Instant instant, Seconds span)
{
    return instant + std::chrono::round<Instant::duration>(span);
}

Instant NextLocalMidnight(Instant instant, const IClock& clock)
{
    // Where the clocks go back across midnight, the next date may have begun once already.
    for (auto day = std::chrono::floor<std::chrono::days>(clock.ToLocal(instant));;)
    {
        day += std::chrono::days{1};
        // If the clocks go back from 00:30 to 23:30, the midnight found at the second 23:45 may be
        // the one already past. The loop then moves on to the following date.
        if (const Instant midnight = clock.FromLocal(day); midnight > instant)
            return midnight;
    }
}

std::string ToLocalText(Instant instant, const IClock& clock)
{
    return IsoDateTime::OfInstant(instant, clock).Text();
}
}
