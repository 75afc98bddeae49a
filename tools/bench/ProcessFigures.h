#pragma once

#include <sys/resource.h>

#include <chrono>

namespace Vasker::Bench
{
/// On a clock that all processes share, so that one can time the start of another.
inline double NowMs()
{
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

/// The most memory that this process has had resident.
inline double PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
}
