#include "engine/render/Blocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
// Unblock copies texels as they lie in memory.
static_assert(sizeof(Color32) == 4);

Color32 FromWide(std::uint16_t wide)
{
    // Each field's top bits fill its low ones, so that 0 and the largest value reach 0 and 255.
    const int r = wide >> 11 & 31;
    const int g = wide >> 5 & 63;
    const int b = wide & 31;
    return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
            static_cast<std::uint8_t>(b << 3 | b >> 2), 255};
}

std::uint8_t Between(int from, int to, int weight, int of)
{
    return static_cast<std::uint8_t>(((of - weight) * from + weight * to + of / 2) / of);
}

/// The colours of a block: its two ends, and whether the steps between them are a half and a clear texel rather than
/// two thirds. That is so where the ends come smaller first, and alpha is not kept apart.
struct ColourEnds
{
    Color32 First;
    Color32 Second;
    bool HasClear = false;
};

ColourEnds EndsOf(const std::uint8_t* colour, bool mayBeClear)
{
    const auto first = static_cast<std::uint16_t>(colour[0] | colour[1] << 8);
    const auto second = static_cast<std::uint16_t>(colour[2] | colour[3] << 8);
    return {FromWide(first), FromWide(second), mayBeClear && first <= second};
}

Color32 ColourStep(const ColourEnds& ends, int index)
{
    const auto& [a, b, hasClear] = ends;
    if (index < 2)
        return index == 0 ? a : b;
    if (!hasClear)
    {
        const int weight = index == 2 ? 1 : 2;
        return {Between(a.R, b.R, weight, 3), Between(a.G, b.G, weight, 3), Between(a.B, b.B, weight, 3), 255};
    }
    if (index == 2)
        return {Between(a.R, b.R, 1, 2), Between(a.G, b.G, 1, 2), Between(a.B, b.B, 1, 2), 255};
    return {0, 0, 0, 0};
}

/// Two bits a texel, the first texel lowest.
std::uint32_t ColourPicks(const std::uint8_t* colour)
{
    return static_cast<std::uint32_t>(colour[4]) | static_cast<std::uint32_t>(colour[5]) << 8 |
           static_cast<std::uint32_t>(colour[6]) << 16 | static_cast<std::uint32_t>(colour[7]) << 24;
}

std::uint8_t AlphaStep(int first, int second, int index)
{
    if (index < 2)
        return static_cast<std::uint8_t>(index == 0 ? first : second);
    if (first > second)
        return Between(first, second, index - 1, 7);
    if (index < 6)
        return Between(first, second, index - 1, 5);
    return index == 6 ? 0 : 255;
}

/// Three bits a texel, the first texel lowest.
std::uint64_t AlphaPicks(const std::uint8_t* block)
{
    std::uint64_t picks = 0;
    for (int byte = 0; byte < 6; ++byte)
        picks |= static_cast<std::uint64_t>(block[2 + byte]) << (8 * byte);
    return picks;
}

/// Writes the texels of a level's blocks, which begin at `from`, to its rows at `to`, and gives the end of its blocks.
/// Each block's colours are worked out once, and then its texels just pick among them.
template <bool HasAlpha>
const std::uint8_t* UnblockLevel(const std::uint8_t* from, std::uint8_t* to, Vector2Int size)
{
    constexpr std::size_t ColourAt = HasAlpha ? 8 : 0;
    constexpr std::size_t Bytes = ColourAt + 8;
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(size.x);
    for (int top = 0; top < size.y; top += BlockSide)
    {
        const int rows = std::min(BlockSide, size.y - top);
        for (int left = 0; left < size.x; left += BlockSide, from += Bytes)
        {
            const std::uint8_t* colour = from + ColourAt;
            const ColourEnds ends = EndsOf(colour, !HasAlpha);
            const std::array<Color32, 4> colours{ColourStep(ends, 0), ColourStep(ends, 1), ColourStep(ends, 2),
                                                 ColourStep(ends, 3)};
            std::array<std::uint8_t, 8> alphas{};
            if constexpr (HasAlpha)
            {
                for (int index = 0; index < 8; ++index)
                    alphas[index] = AlphaStep(from[0], from[1], index);
            }
            const std::uint32_t colourPicks = ColourPicks(colour);
            const std::uint64_t alphaPicks = HasAlpha ? AlphaPicks(from) : 0;

            const int columns = std::min(BlockSide, size.x - left);
            std::uint8_t* row = to + static_cast<std::size_t>(top) * rowBytes + 4 * static_cast<std::size_t>(left);
            for (int y = 0; y < rows; ++y, row += rowBytes)
            {
                for (int x = 0; x < columns; ++x)
                {
                    const int texel = y * BlockSide + x;
                    Color32 picked = colours[colourPicks >> (2 * texel) & 3];
                    if constexpr (HasAlpha)
                        picked.A = alphas[alphaPicks >> (3 * texel) & 7];
                    std::memcpy(row + 4 * x, &picked, sizeof picked);
                }
            }
        }
    }
    return from;
}
}

std::uint8_t AlphaOfBlock(PixelFormat format, const std::uint8_t* block, int x, int y)
{
    const int texel = y * BlockSide + x;
    if (format == PixelFormat::Blocks)
        return AlphaStep(block[0], block[1], static_cast<int>(AlphaPicks(block) >> (3 * texel) & 7));
    // Without alpha of its own, a texel is clear only at the last step of a block whose smaller end comes first.
    const bool hasClear = EndsOf(block, true).HasClear;
    return hasClear && (ColourPicks(block) >> (2 * texel) & 3) == 3 ? 0 : 255;
}

Pixels Unblock(const Pixels& blocks)
{
    if (!IsBlocks(blocks.Format) || blocks.Bytes.size() != blocks.TotalBytes())
        throw std::invalid_argument{"Those are not whole blocks of a picture"};

    Pixels rgba{.Size = blocks.Size, .Format = PixelFormat::Rgba, .Levels = blocks.Levels};
    rgba.Bytes.resize(rgba.TotalBytes());
    const std::uint8_t* from = blocks.Bytes.data();
    std::uint8_t* to = rgba.Bytes.data();
    for (int level = 0; level < blocks.Levels; to += rgba.LevelBytes(level++))
    {
        const Vector2Int size = blocks.LevelSize(level);
        from = blocks.Format == PixelFormat::Blocks ? UnblockLevel<true>(from, to, size)
                                                    : UnblockLevel<false>(from, to, size);
    }
    return rgba;
}
}
