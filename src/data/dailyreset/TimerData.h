/*
 * Pairs the remaining time with whether it can be relied on, and chooses the text to show from the
 * two.
 */
#pragma once

#include "core/extensions/TimeSpanExtensions.h"
#include "data/Prelude.h"

#include <string_view>

namespace Vasker::Data
{
namespace TimerText
{
constexpr std::string_view NoConnectionText = "No Connection";
}

/// A countdown as it is shown.
struct TimerData
{
    std::string TimerText() const { return IsSynced ? ToStringMinutesAndSeconds(TimeSpan) : NoConnectionTimerText(); }
    static std::string NoConnectionTimerText() { return std::string{TimerText::NoConnectionText}; }

    bool operator==(const TimerData&) const = default;

    // Left out of the text while IsSynced is false, whatever its value.
    Seconds TimeSpan{};
    bool IsSynced = false;
};
}
