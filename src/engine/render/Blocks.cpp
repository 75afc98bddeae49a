#include "engine/render/Blocks.h"

#include <array>
#include <stdexcept>

namespace Vasker::Engine
{
namespace
{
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

Color32 ColorOf(const std::uint8_t* block, int texel, bool mayBeClear)
{
    const std::uint16_t first = static_cast<std::uint16_t>(block[0] | block[1] << 8);
    const std::uint16_t second = static_cast<std::uint16_t>(block[2] | block[3] << 8);
    const int index = block[4 + texel / 4] >> (2 * (texel % 4)) & 3;
    const Color32 a = FromWide(first);
    const Color32 b = FromWide(second);
    if (index < 2)
        return index == 0 ? a : b;
    if (first > second || !mayBeClear)
    {
        const int weight = index == 2 ? 1 : 2;
        return {Between(a.R, b.R, weight, 3), Between(a.G, b.G, weight, 3), Between(a.B, b.B, weight, 3), 255};
    }
    if (index == 2)
        return {Between(a.R, b.R, 1, 2), Between(a.G, b.G, 1, 2), Between(a.B, b.B, 1, 2), 255};
    return {0, 0, 0, 0};
}

std::uint8_t AlphaOf(const std::uint8_t* block, int texel)
{
    const int first = block[0];
    const int second = block[1];
    std::uint64_t indices = 0;
    for (int byte = 0; byte < 6; ++byte)
        indices |= static_cast<std::uint64_t>(block[2 + byte]) << (8 * byte);
    const int index = static_cast<int>(indices >> (3 * texel) & 7);
    if (index < 2)
        return static_cast<std::uint8_t>(index == 0 ? first : second);
    if (first > second)
        return Between(first, second, index - 1, 7);
    if (index < 6)
        return Between(first, second, index - 1, 5);
    return index == 6 ? 0 : 255;
}
}

Color32 TexelOfBlock(PixelFormat format, const std::uint8_t* block, int x, int y)
{
    const int texel = y * BlockSide + x;
    if (format == PixelFormat::OpaqueBlocks)
        return ColorOf(block, texel, true);
    Color32 color = ColorOf(block + 8, texel, false);
    color.A = AlphaOf(block, texel);
    return color;
}

Pixels Unblock(const Pixels& blocks)
{
    if (!IsBlocks(blocks.Format) || blocks.Bytes.size() != blocks.TotalBytes())
        throw std::invalid_argument{"Those are not whole blocks of a picture"};

    Pixels rgba{.Size = blocks.Size, .Format = PixelFormat::Rgba, .Levels = blocks.Levels};
    rgba.Bytes.resize(rgba.TotalBytes());
    const std::uint8_t* from = blocks.Bytes.data();
    std::uint8_t* to = rgba.Bytes.data();
    const std::size_t blockBytes = BlockBytes(blocks.Format);
    for (int level = 0; level < blocks.Levels; ++level)
    {
        const Vector2Int size = blocks.LevelSize(level);
        const int across = (size.x + BlockSide - 1) / BlockSide;
        const int down = (size.y + BlockSide - 1) / BlockSide;
        for (int row = 0; row < down; ++row)
        {
            for (int column = 0; column < across; ++column, from += blockBytes)
            {
                for (int y = 0; y < BlockSide && row * BlockSide + y < size.y; ++y)
                {
                    for (int x = 0; x < BlockSide && column * BlockSide + x < size.x; ++x)
                    {
                        const Color32 texel = TexelOfBlock(blocks.Format, from, x, y);
                        std::uint8_t* at = to + 4 * ((row * BlockSide + y) * size.x + column * BlockSide + x);
                        at[0] = texel.R;
                        at[1] = texel.G;
                        at[2] = texel.B;
                        at[3] = texel.A;
                    }
                }
            }
        }
        to += rgba.LevelBytes(level);
    }
    return rgba;
}
}
