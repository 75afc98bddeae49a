#pragma once

#include "engine/text/Font.h"

namespace Vasker::Engine
{
/// A shape as the distance of each texel's centre from its outline, which can be drawn sharply at any size.
/// Its values fall from 255, `spread` texels inside the shape, to 0 as far outside it.
struct DistanceField
{
    /// `outline` is in texels. Where contours overlap, the shape is their union.
    static DistanceField Of(std::span<const Edge> outline, int spread);

    /// The lower left corner, in the outline's space.
    Vector2Int Origin;
    Vector2Int Size;

    /// Top row first.
    std::vector<std::uint8_t> Texels;
};
}
