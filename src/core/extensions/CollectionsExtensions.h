/*
 * Shuffles in place: the last open position is swapped with a random one up to and including
 * itself, then closed. A range with fewer than two elements stays untouched.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <ranges>

namespace Vasker::Core
{
inline namespace CollectionsExtensions
{
template <std::ranges::random_access_range List>
void Shuffle(List& list, Random& random)
{
    const auto first = std::ranges::begin(list);
    for (auto left = static_cast<int>(std::ranges::distance(list)); left > 1; --left)
        std::iter_swap(first + random.Next(left), first + (left - 1));
}
}
}
