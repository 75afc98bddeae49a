#pragma once

#include "assets/Prelude.h"

#include <functional>

namespace Vasker::Assets
{
/// Gets a fraction from 0 to 1. It may be empty wherever one is taken.
using ProgressSink = std::function<void(float)>;
}
