#pragma once

#include "engine/input/Input.h"
#include "episode/Prelude.h"

#include <algorithm>

namespace Vasker::Episode::MoveUtils
{
/// Ask each frame: on a computer with a touch screen, the player may change between mouse and fingers.
inline bool CanUseDesktopMouse(const Input& input)
{
    return input.IsMouseInUse();
}

/// Unlike std::clamp it allows bounds that cross, as they do around a map smaller than the view.
template <class T>
constexpr T ClampLowerFirst(T value, T lower, T upper)
{
    return value < lower ? lower : std::min(value, upper);
}
}
