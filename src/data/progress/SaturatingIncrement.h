#pragma once

#include "data/Prelude.h"

#include <limits>

namespace Vasker::Data
{
/// One more, but never past the largest integer: a counter that comes from a save may hold anything.
[[nodiscard]] constexpr int SaturatingIncrement(int value)
{
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}
}
