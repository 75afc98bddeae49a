/*
 * Does the per-texel work on pictures kept as one array, row after row: AtlasPage fills a page
 * cell by cell with Fill, then shrinks it level by level with Halved, and the encoder reads each
 * level through Bytes.
 */
#include "pack/art/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace Vasker::Pack
{
using Engine::TexelBox;
using Engine::Vector2Int;

namespace
{
constexpr std::size_t Red = 0;
constexpr std::size_t Blue = 2;
constexpr std::size_t Alpha = 3;
}

Bitmap::Bitmap(Vector2Int size) : _size{size}, _texels(static_cast<std::size_t>(size.x) * size.y) {}

Bitmap::Bitmap(Vector2Int size, std::span<const std::uint8_t> bytes) : Bitmap{size}
{
    // Too few bytes leave the remaining texels transparent, and surplus ones are ignored.
    std::memcpy(Data(), bytes.data(), std::min(bytes.size(), Bytes().size()));
}

std::string_view Bitmap::Bytes() const
{
    // The view points into this bitmap's own texels, so it must not outlive them.
    return {reinterpret_cast<const char*>(_texels.data()), _texels.size() * sizeof(Texel)};
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(_texels, [](const Texel& texel) { return texel[Alpha] == 255; });
}

TexelBox Bitmap::InkBox() const
{
    Vector2Int first = _size;
    // Stays at -1 when no texel has alpha, which the return below tests.
    Vector2Int last{-1};
    for (int y = 0; y < _size.y; ++y)
    {
        for (int x = 0; x < _size.x; ++x)
        {
            if (Row(y)[x][Alpha] == 0)
                continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            // Rows are visited downwards, so y is already the greatest so far.
            last = {std::max(last.x, x), y};
        }
    }
    // Both corners are inclusive, hence the 1: columns 2 to 5 are 4 wide.
    return last.y < 0 ? TexelBox{} : TexelBox{first, last - first + 1};
}

void Bitmap::SwapRedAndBlue()
{
    for (Texel& texel : _texels)
        std::swap(texel[Red], texel[Blue]);
}

void Bitmap::Fill(const TexelBox& area, const Bitmap& source, Vector2Int origin)
{
    const Vector2Int end = area.Origin + area.Size;
    for (int y = area.Origin.y; y < end.y; ++y)
    {
        // Clamping repeats the edge: with origin.y 4, row 1 gives -3 and so reads source row 0.
        const Texel* from = source.Row(std::clamp(y - origin.y, 0, source._size.y - 1));
        Texel* to = Row(y);
        for (int x = area.Origin.x; x < end.x; ++x)
            to[x] = from[std::clamp(x - origin.x, 0, source._size.x - 1)];
    }
}

Bitmap Bitmap::Halved() const
{
    Bitmap half{_size / 2};
    for (int y = 0; y < half._size.y; ++y)
    {
        const Texel* upper = Row(2 * y);
        const Texel* lower = Row(2 * y + 1);
        for (Texel& texel : std::span{half.Row(y), static_cast<std::size_t>(half._size.x)})
        {
            // Adding 2 rounds to nearest: 1, 2, 2 and 2 sum to 7, and 9 / 4 gives 2. Colours need
            // no weighting by alpha, being premultiplied.
            for (std::size_t channel = 0; channel < texel.size(); ++channel)
                texel[channel] =
                    (upper[0][channel] + upper[1][channel] + lower[0][channel] + lower[1][channel] + 2) / 4;
            upper += 2;
            lower += 2;
        }
    }
    return half;
}
}
