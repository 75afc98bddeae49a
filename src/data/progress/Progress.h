#pragma once

#include "data/progress/SaturatingIncrement.h"

namespace Vasker::Data
{
/// How many of one item have been found in the running episode.
struct Progress
{
    int Target = 0;
    int Current = 0;

    constexpr bool IsCompleted() const { return Current >= Target; }
    bool operator==(const Progress&) const = default;
};

inline namespace ProgressExtensions
{
[[nodiscard]] constexpr Progress WithCurrent(Progress progress, int current)
{
    return {progress.Target, current};
}

[[nodiscard]] constexpr Progress WithIncrementedCurrentValue(Progress progress)
{
    return WithCurrent(progress, SaturatingIncrement(progress.Current));
}
}
}
