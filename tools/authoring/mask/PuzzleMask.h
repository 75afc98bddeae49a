#pragma once

#include "authoring/Prelude.h"
#include "engine/render/Texture.h"

namespace Vasker::Authoring
{
/// The pixels of a mask, shared out among points: each goes to the nearest, give or take some noise.
class PuzzleMask
{
public:
    struct Point
    {
        Vector2 Position;

        /// Gives each point a stretch of the noise to itself.
        float NoiseOffset = 0;
    };

    struct Layout
    {
        /// In pixels, and at least 1 each way.
        Vector2Int Size;
        float PixelsPerUnit = 100;

        /// Where the middle of the mask lies among the points.
        Vector2 Centre;
        float NoiseScale = 0;
        float NoiseAmplitude = 0;
    };

    /// There must be a point.
    PuzzleMask(const Layout& layout, std::span<const Point> points);

    /// The part of the mask that a piece's picture shows: a square around the piece whose side is a multiple of 4, and
    /// which may reach beyond the mask. For a piece without pixels it is the whole mask.
    TexelBox WindowOf(std::size_t piece) const;

    /// That window, opaque white where the piece is and transparent elsewhere.
    Pixels PictureOf(std::size_t piece) const;

private:
    /// Both ends are inside. Empty while First is beyond Last.
    struct Extent
    {
        Vector2Int First;
        Vector2Int Last;
    };

    std::size_t IndexOf(int column, int row) const { return static_cast<std::size_t>(row) * _size.x + column; }
    void MeasurePieces(std::size_t count);

    Vector2Int _size;

    // Rows count from the bottom in both.
    std::vector<std::uint32_t> _owners;
    std::vector<Extent> _extents;
};
}
