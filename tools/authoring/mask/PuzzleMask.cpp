/*
 * Shares a grid of pixels among points and cuts out each point's share as a picture. The
 * constructor finds an owner for each pixel and then the box around each piece; after that the
 * points are no longer needed, and WindowOf and PictureOf only read. Owners and boxes count rows
 * from the bottom, while windows and pictures count them from the top, so both of those methods
 * turn the rows over.
 */
#include "authoring/mask/PuzzleMask.h"

#include "pack/Parallel.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <limits>

namespace Vasker::Authoring
{
namespace
{
/// The most that noise adds to a squared distance or takes from it.
constexpr float NoiseLimit = 0.5f;
constexpr int SideStep = 4;

/// From 0 to 1.
float Perlin(Vector2 place)
{
    return (glm::perlin(place) + 1) / 2;
}

float NoiseAt(Vector2 place, const PuzzleMask::Point& point, const PuzzleMask::Layout& layout)
{
    const float wave = 2 * Perlin(place * layout.NoiseScale + point.NoiseOffset) - 1;
    // OwnerOf skips points on the strength of this clamp. With an amplitude of 2, a wave beyond
    // 0.25 either way is cut to 0.5.
    return std::clamp(layout.NoiseAmplitude * wave, -NoiseLimit, NoiseLimit);
}

// The lowest sum of squared distance and noise wins, and a tie goes to the lower index. Without
// points the answer would be 0, which no extent matches.
std::uint32_t OwnerOf(Vector2 place, std::span<const PuzzleMask::Point> points, const PuzzleMask::Layout& layout)
{
    std::uint32_t owner = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::uint32_t index = 0; index < points.size(); ++index)
    {
        const Vector2 way = place - points[index].Position;
        const float squaredDistance = glm::dot(way, way);
        // Noise is dear, and most points are too far off for it to matter.
        if (squaredDistance - NoiseLimit >= best)
            continue;

        if (const float score = squaredDistance + NoiseAt(place, points[index], layout); score < best)
        {
            best = score;
            owner = index;
        }
    }
    return owner;
}
}

PuzzleMask::PuzzleMask(const Layout& layout, std::span<const Point> points)
    : _size{layout.Size}, _owners(static_cast<std::size_t>(_size.x) * _size.y)
{
    // Each row writes only its own stretch of _owners, so the rows need no lock. MeasurePieces
    // needs all of them finished.
    Pack::ParallelFor(_size.y, [&](int row) {
        for (int column = 0; column < _size.x; ++column)
        {
            // On a mask 130 pixels wide with 100 to the unit, column 0 lies 0.65 left of the
            // centre and column 129 lies 0.64 right of it.
            const Vector2 fromCentre = (Vector2{column, row} - Vector2{_size} / 2.0f) / layout.PixelsPerUnit;
            _owners[IndexOf(column, row)] = OwnerOf(layout.Centre + fromCentre, points, layout);
        }
    });
    MeasurePieces(points.size());
}

TexelBox PuzzleMask::WindowOf(std::size_t piece) const
{
    // Throws std::out_of_range for a piece that doesn't exist.
    const auto& [first, last] = _extents.at(piece);
    if (first.x > last.x)
        return {{0, 0}, _size};

    const Vector2Int box = last - first + 1;
    // Columns 10 to 14 and rows 20 to 28 make a box of 5x9, rounded up to 8x12, so the side is 12.
    // The narrower way is widened by 2 on either side, which puts the lower left corner at 8, 20.
    // On a mask 100 high the window then starts at row 68 from the top.
    const Vector2Int rounded = (box + SideStep - 1) / SideStep * SideStep;
    const int side = std::max(rounded.x, rounded.y);
    const Vector2Int lowerLeft = first - (side - rounded) / 2;
    return {{lowerLeft.x, _size.y - lowerLeft.y - side}, {side, side}};
}

Pixels PuzzleMask::PictureOf(std::size_t piece) const
{
    const TexelBox window = WindowOf(piece);
    Pixels picture{.Size = window.Size};
    picture.Bytes.resize(picture.TotalBytes());

    const auto& [first, last] = _extents.at(piece);
    // For a piece without pixels, First is beyond Last and neither loop runs.
    for (int row = first.y; row <= last.y; ++row)
    {
        for (int column = first.x; column <= last.x; ++column)
        {
            // The boxes of neighbours overlap, so a pixel in this one may belong to another piece.
            if (_owners[IndexOf(column, row)] != piece)
                continue;
            const Vector2Int texel = Vector2Int{column, _size.y - 1 - row} - window.Origin;
            const std::size_t index = static_cast<std::size_t>(texel.y) * window.Size.x + texel.x;
            std::fill_n(&picture.Bytes[index * picture.TexelBytes()], picture.TexelBytes(), 255);
        }
    }
    return picture;
}

void PuzzleMask::MeasurePieces(std::size_t count)
{
    // Starts each box inside out, so that the first pixel of a piece becomes both of its ends.
    _extents.assign(count, {.First = _size, .Last = {-1, -1}});
    for (Vector2Int pixel{0, 0}; pixel.y < _size.y; ++pixel.y)
    {
        for (pixel.x = 0; pixel.x < _size.x; ++pixel.x)
        {
            Extent& extent = _extents[_owners[IndexOf(pixel.x, pixel.y)]];
            extent = {glm::min(extent.First, pixel), glm::max(extent.Last, pixel)};
        }
    }
}
}
