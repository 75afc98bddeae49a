/*
 * Splits seconds into days, hours, minutes and seconds and joins the largest parts into one text.
 */
#include "core/timers/TimerExtensions.h"

#include <fmt/core.h>

namespace Vasker::Core::inline TimerExtensions
{
std::string AdaptiveTimerFormat(std::uint64_t seconds, int count)
{
    if (seconds == 0)
        return {};

    std::string text;
    // Only a part that is shown uses up `count`: 3605 s with a count of 2 gives "01H 05S", as the
    // zero minutes are passed over.
    const auto append = [&](std::uint64_t amount, int digits, std::string_view unit) {
        if (count-- > 0)
            text += fmt::format("{}{:0{}}{}", text.empty() ? "" : " ", amount, digits, unit);
    };
    const DateLocalization units = DateLocalization::Default();
    if (const auto days = seconds / 86400; days > 0)
        append(days, 1, units.Days);
    if (const auto hours = seconds / 3600 % 24; hours > 0)
        append(hours, 2, units.Hours);
    if (const auto minutes = seconds / 60 % 60; minutes > 0)
        append(minutes, 2, units.Minutes);
    append(seconds % 60, 2, units.Seconds);
    return text;
}
}
