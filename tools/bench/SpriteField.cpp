/*
 * Computes the pictures texel by texel from a colour function, and keeps positions and velocities
 * in two arrays that share an index. The random generator keeps its default seed, so the field
 * after a number of steps depends on the sprite count alone.
 */
#include "SpriteField.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <random>

namespace Vasker::Bench
{
using namespace Engine;

namespace
{
/// A square with all its mip levels. `colorAt` takes fractions of its side and gives a premultiplied colour.
Pixels Square(int side, Color (*colorAt)(Vector2))
{
    // One level for each halving down to a single texel: 1024 has a bit width of 11, for 1024, 512
    // and so on to 1.
    Pixels pixels{Vector2Int{side}, PixelFormat::Rgba, static_cast<int>(std::bit_width(static_cast<unsigned>(side)))};
    for (; side > 0; side /= 2)
    {
        for (int index = 0; index < side * side; ++index)
        {
            const Vector2 texel{index % side, index / side};
            const Color32 color = Color32::From(colorAt((texel + 0.5f) / static_cast<float>(side)));
            pixels.Bytes.insert(pixels.Bytes.end(), {color.R, color.G, color.B, color.A});
        }
    }
    return pixels;
}
}

SpriteField::SpriteField(int count)
{
    std::mt19937 generator;
    const auto next = [&] { return std::uniform_real_distribution<float>{}(generator); };
    for (int index = 0; index < count; ++index)
    {
        _positions.push_back(Vector2{next(), next()} * Vector2{ScreenSize});
        _velocities.push_back(Vector2{next(), next()} * 6.0f - 3.0f);
    }
}

Pixels SpriteField::Background()
{
    return Square(1024, [](Vector2 at) { return Color{at.x, at.y, 0.4f}; });
}

Pixels SpriteField::Ball()
{
    return Square(128, [](Vector2 at) {
        // Level at 0.9 up to 0.3875 from the middle, then falling to 0 at 0.5, where the square
        // ends.
        const float alpha = std::clamp(4 - 8 * glm::distance(at, Vector2{0.5f}), 0.0f, 0.9f);
        return Color{1, at.x, at.y} * alpha;
    });
}

void SpriteField::Step()
{
    for (std::size_t index = 0; index < _positions.size(); ++index)
    {
        for (const int axis : {0, 1})
        {
            // A step over the edge is not taken; the sprite turns and waits a frame on that axis.
            // From 539 at +2, 541 is refused, and the next step gives 537.
            const float next = _positions[index][axis] + _velocities[index][axis];
            if (next < 0 || next > static_cast<float>(ScreenSize[axis]))
                _velocities[index][axis] *= -1;
            else
                _positions[index][axis] = next;
        }
    }
}
}
