#pragma once

#include "core/Prelude.h"

#include <string>
#include <string_view>

namespace Vasker::Core
{
inline namespace StringExtensions
{
/// "MissionStarted" gives "mission_started". It is meant for names in the code, so only A to Z count as capitals.
std::string ToSnakeCase(std::string_view input);
}
}
