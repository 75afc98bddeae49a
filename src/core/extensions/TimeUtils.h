#pragma once

#include "core/Prelude.h"
#include "engine/device/Clock.h"

#include <string_view>

namespace Vasker::Core
{
inline namespace TimeUtils
{
/// Reads the server's answer, {"timestamp":1700000000.5}, as a time on the device's wall clock. The number is found by
/// its place alone. Throws ArgumentError when it is none, or lies outside the years that a stored time can have.
LocalTime UnixTimeStampToDateTime(std::string_view unixTimeStamp, const IClock& clock);
}
}
