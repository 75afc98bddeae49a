#pragma once

#include "engine/base/Math.h"

#include <algorithm>

namespace Vasker::Engine
{
/// Where the game's picture lies in its window: all over it, or between two bars when it is wider than 3:4.
struct WindowGeometry
{
    /// As the desktop measures the window and the mouse.
    Vector2Int Points{1, 1};
    /// More than that on a dense screen.
    Vector2Int Pixels{1, 1};

    Vector2Int PictureOrigin() const { return {std::max(Pixels.x - std::max(Pixels.y * 3 / 4, 1), 0) / 2, 0}; }
    Vector2Int PictureSize() const { return Pixels - 2 * PictureOrigin(); }

    /// From fractions of the window, measured from its top left corner.
    Vector2 FractionToPicture(Vector2 fraction) const
    {
        return Vector2{fraction.x, 1 - fraction.y} * Vector2{Pixels} - Vector2{PictureOrigin()};
    }

    /// The middle of that point of the window.
    Vector2 PointToPicture(Vector2Int point) const
    {
        return FractionToPicture((Vector2{point} + 0.5f) / Vector2{Points});
    }

    bool IsOnBar(Vector2 inPicture) const
    {
        return inPicture.x < 0 || inPicture.x > static_cast<float>(PictureSize().x);
    }
};
}
