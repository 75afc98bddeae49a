#pragma once

#include "core/Prelude.h"
#include "engine/base/Seconds.h"

#include <string>

namespace Vasker::Core
{
inline namespace TimeSpanExtensions
{
/// 65 s gives "1:05". Whole hours are left out, and a span below zero shows as "0:00".
std::string ToStringMinutesAndSeconds(Seconds timeSpan);
std::string ToStringMinutesAndSeconds(int seconds);
}
}
