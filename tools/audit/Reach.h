#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vasker::Audit
{
using Engine::Rect;
using Engine::Vector2;

/// What the field's camera may do on one screen, and what the HUD covers there.
struct CameraReach
{
    /// The camera's size, which is half the height of its view in world units, from the closest to the farthest.
    float MinSize = 0;
    float MaxSize = 0;

    /// Width over height.
    float Aspect = 1;

    /// The places at which the camera may stand at a size; the map's bounds decide them.
    std::function<Rect(float size)> Places;

    /// In fractions of the screen, from the lower left corner: the parts of the HUD that take the field's taps.
    std::vector<Rect> Covers;
};

/// A place and a size of the camera at which `item`, a box in the world, lies whole on the screen and clear of every
/// cover; none when there is no such place.
struct CameraView
{
    Vector2 Position;
    float Size = 0;
};
std::optional<CameraView> ClearView(const Rect& item, const CameraReach& reach);
}
