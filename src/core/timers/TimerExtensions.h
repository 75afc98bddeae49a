#pragma once

#include "core/Prelude.h"

#include <cstdint>
#include <string>

namespace Vasker::Core
{
inline namespace TimerExtensions
{
struct DateLocalization
{
    static DateLocalization Default() { return {"D", "H", "M", "S"}; }

    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
};

/// The first `count` of days, hours, minutes and seconds, of which only the seconds are shown when 0: "1D 01H".
/// Empty for no time at all.
std::string AdaptiveTimerFormat(std::uint64_t seconds, int count);
}
}
