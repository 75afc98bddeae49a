/*
 * Works out the size in texels and bytes of a picture's mip levels.
 */
#include "engine/render/Pixels.h"

#include "engine/render/Blocks.h"

#include <algorithm>

namespace Vasker::Engine
{
Vector2Int Pixels::LevelSize(int level) const
{
    // A picture of 100x30 has 12x3 at level 3, and 3x1 at level 5, where the shift alone would
    // give a height of 0.
    return {std::max(Size.x >> level, 1), std::max(Size.y >> level, 1)};
}

std::size_t Pixels::LevelBytes(int level) const
{
    const Vector2Int size = LevelSize(level);
    if (IsBlocks(Format))
    {
        // Rounds up: 10 texels take 3 blocks of 4.
        const auto blocks = [](int texels) { return static_cast<std::size_t>((texels + BlockSide - 1) / BlockSide); };
        return blocks(size.x) * blocks(size.y) * BlockBytes(Format);
    }
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * TexelBytes();
}

std::size_t Pixels::TotalBytes() const
{
    std::size_t total = 0;
    for (int level = 0; level < Levels; ++level)
        total += LevelBytes(level);
    return total;
}
}
