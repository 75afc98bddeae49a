#pragma once

#include "engine/render/Pixels.h"

namespace Vasker::Engine
{
/// Texels per side of a block of the block formats.
constexpr int BlockSide = 4;

constexpr bool IsBlocks(PixelFormat format)
{
    return format == PixelFormat::OpaqueBlocks || format == PixelFormat::Blocks;
}

/// Of one block: 8 bytes of colour for OpaqueBlocks, and 8 of alpha before them for Blocks.
constexpr std::size_t BlockBytes(PixelFormat format)
{
    return format == PixelFormat::OpaqueBlocks ? 8 : 16;
}

/// The same picture in Rgba, every level of it. Throws std::invalid_argument for one that is not in blocks or whose
/// bytes do not match its size.
Pixels Unblock(const Pixels& blocks);

/// The alpha of the texel at `x`, `y` of one block, which must hold BlockBytes of `format`. It leaves the colours
/// alone, so that the coverage of a large page is quick to measure.
std::uint8_t AlphaOfBlock(PixelFormat format, const std::uint8_t* block, int x, int y);
}
