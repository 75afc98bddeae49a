#pragma once

#include "core/Prelude.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace Vasker::Core
{
inline namespace RandomUtilsExtensions
{
/// Absent for an empty collection. One without indices, such as a filtered view, is read once.
template <std::ranges::input_range Collection>
std::optional<std::ranges::range_value_t<Collection>> GetRandomElement(Collection&& collection, Random& random)
{
    std::optional<std::ranges::range_value_t<Collection>> pick;
    if constexpr (std::ranges::random_access_range<Collection>)
    {
        if (const auto count = static_cast<int>(std::ranges::distance(collection)); count > 0)
            pick.emplace(std::ranges::begin(collection)[random.Next(count)]);
    }
    else
    {
        for (int seen = 0; auto&& element : collection)
        {
            if (random.Next(++seen) == 0)
                pick.emplace(element);
        }
    }
    return pick;
}

/// `count` of the elements in a random order, none of them twice; all of them if there are fewer.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count, Random& random)
{
    const auto size = static_cast<int>(list.size());
    for (int index = 0; index < size - 1; ++index)
        std::iter_swap(list.begin() + index, list.begin() + random.Next(index, size));
    list.erase(list.begin() + std::clamp(count, 0, size), list.end());
    return list;
}
}
}
