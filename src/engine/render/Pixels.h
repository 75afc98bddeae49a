#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Vasker::Engine
{
/// A colour as vertices and pictures store it.
struct Color32
{
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    /// Components beyond 0 and 1 are clamped.
    static constexpr Color32 From(Color color) { return {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)}; }
    constexpr Color ToColor() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float value)
    {
        return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0);
    }
};

/// How many texels from the shape's edge a distance field reaches 0 and 1.
constexpr int DistanceSpread = 12;

enum class PixelFormat
{
    /// Four bytes, with the colour multiplied by alpha.
    Rgba,
    /// One byte of a distance field: 0.5 on the shape's edge, and more inside it.
    Distance,
    /// Opaque colour in blocks of 4×4 texels, 8 bytes each: two 5:6:5 ends and two bits a texel between them.
    OpaqueBlocks,
    /// The same colour after 8 bytes of alpha, which has two ends and three bits a texel. The colour is multiplied by
    /// alpha, as in Rgba.
    Blocks
};

/// A picture in main memory, top row first and without padding. Any thread may make one.
struct Pixels
{
    /// Of a format that is not in blocks.
    std::size_t TexelBytes() const { return Format == PixelFormat::Rgba ? 4 : 1; }

    /// The size of a mip level: halved and rounded down each time, but never below 1.
    Vector2Int LevelSize(int level) const;
    /// A level in blocks takes whole blocks, also where it is narrower or shorter than one.
    std::size_t LevelBytes(int level) const;

    /// What Bytes must hold.
    std::size_t TotalBytes() const;

    Vector2Int Size;
    PixelFormat Format = PixelFormat::Rgba;

    /// The full picture and its mip levels. The chain may stop before 1x1.
    int Levels = 1;

    /// The levels one after another, the largest first.
    std::vector<std::uint8_t> Bytes;
};
}
