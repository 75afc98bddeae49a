/*
 * Makes sprites from colours and reads colours back from captured frames. Pixel rows are stored
 * from the top down while tests count y from the bottom, so both directions flip the rows.
 */
#include "support/PixelTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
Color32 Parse(std::string_view color)
{
    return Color32::From(Color::Parse(color).value());
}

bool IsNear(Color32 one, Color32 other, int tolerance)
{
    // Alpha is left out of the comparison.
    return std::max({std::abs(one.R - other.R), std::abs(one.G - other.G), std::abs(one.B - other.B)}) <= tolerance;
}

MATCHER_P2(IsNearColor, color, tolerance, "is " + testing::PrintToString(color))
{
    return IsNear(arg, color, tolerance);
}
}

Color32 Picture::At(Vector2Int pixel) const
{
    // Four bytes a pixel. In a picture 3 wide and 2 high, pixel (1, 0) is in the second stored
    // row: (1 * 3 + 1) * 4 = byte 16.
    const std::size_t first = 4uL * ((_pixels.Size.y - 1 - pixel.y) * _pixels.Size.x + pixel.x);
    const std::uint8_t* bytes = &_pixels.Bytes.at(first);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Rect Picture::BoundsOf(std::string_view color) const
{
    const Color32 wanted = Parse(color);
    std::optional<Rect> bounds;
    for (int y = 0; y < _pixels.Size.y; ++y)
    {
        for (int x = 0; x < _pixels.Size.x; ++x)
        {
            if (!IsNear(At({x, y}), wanted, 3))
                continue;
            // The upper edges are exclusive, so a lone pixel at (4, 7) gives a box from (4, 7) to
            // (5, 8), one by one in size.
            const Rect pixel{{x, y}, {x + 1, y + 1}};
            bounds = bounds.value_or(pixel).Union(pixel);
        }
    }
    return bounds.value_or(Rect{});
}

testing::Matcher<Color32> IsColor(std::string_view color, int tolerance)
{
    return IsNearColor(Parse(color), tolerance);
}

void PrintTo(Color32 color, std::ostream* stream)
{
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.R, color.G, color.B, color.A);
}

Ref<Sprite> PixelTest::AddSprite(std::string name, Vector2Int size, const std::function<Color(Vector2Int)>& colorAt,
                                 SpriteLayout layout)
{
    Pixels pixels{size};
    pixels.Bytes.reserve(pixels.TotalBytes());
    for (int y = size.y - 1; y >= 0; --y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            const Color color = colorAt({x, y});
            // Colour is multiplied by alpha before it is stored: (1, 0.5, 0) at alpha 0.5 becomes
            // (0.5, 0.25, 0).
            const Color32 texel = Color32::From(color * Color{color.A, color.A, color.A, 1});
            for (const std::uint8_t byte : {texel.R, texel.G, texel.B, texel.A})
                pixels.Bytes.push_back(byte);
        }
    }
    layout.Region = {{}, size};
    // The trimmed margins count towards the design size, though they have no texels. Region and
    // Size in the caller's layout are overwritten.
    layout.Size = Vector2{size} + Vector2{layout.Trim.x + layout.Trim.z, layout.Trim.y + layout.Trim.w};
    return AddAsset(std::make_unique<Sprite>(std::move(name), std::make_shared<Texture>(std::move(pixels)), layout));
}

Ref<Sprite> PixelTest::AddSolidSprite(std::string name, std::string_view color, Vector2Int size)
{
    return AddSprite(std::move(name), size, [solid = Color::Parse(color).value()](Vector2Int) { return solid; });
}
}
