#pragma once

#include <cstdint>
#include <random>

namespace Vasker::Engine
{
/// The one source of chance, so that a seed repeats a run. Also a generator for the standard algorithms.
class Random : public std::mt19937
{
public:
    explicit Random(std::uint32_t seed) : std::mt19937{seed} {}

    /// Uniform from `first` up to, but not including, `end`; `first` when that range is empty.
    int Next(int first, int end) { return end > first ? std::uniform_int_distribution{first, end - 1}(*this) : first; }
    int Next(int end) { return Next(0, end); }

    /// Uniform between the two bounds.
    float Range(float from, float to) { return from + (to - from) * std::generate_canonical<float, 24>(*this); }
};
}
