#pragma once

#include <chrono>

namespace Vasker::Engine
{
using namespace std::chrono_literals;

/// Every span of time in the engine's interfaces: `1s`, `250ms` and `0.35s` all convert to it.
using Seconds = std::chrono::duration<double>;
}
