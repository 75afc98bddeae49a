#pragma once

#include "engine/base/Math.h"

#include <cmath>
#include <concepts>

namespace Vasker::Engine
{
template <class T>
concept Interpolable = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, Vector2> ||
                       std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

/// The value `amount` of the way from one to the other, exact at both ends. It goes on beyond them.
template <Interpolable T>
T Interpolate(T from, T to, float amount)
{
    if constexpr (std::same_as<T, int>)
        return static_cast<int>(std::lround(std::lerp(from, to, amount)));
    else
        return amount == 1 ? to : from + (to - from) * amount;
}
}
