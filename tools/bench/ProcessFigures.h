#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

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

/// The memory that this process has resident now.
inline double ResidentMb()
{
    std::ifstream statistics{"/proc/self/statm"};
    double pages = 0;
    statistics >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}
}
