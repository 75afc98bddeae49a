#pragma once

#include "engine/render/Blocks.h"
#include "pack/art/Bitmap.h"

#include <string>

namespace Vasker::Pack
{
/// One level of a picture in blocks of `format`, the blocks of each row of them left to right and the rows top down,
/// as close to `level` as the format can come. Sides need not be whole blocks: what lies beyond them is not weighed.
/// OpaqueBlocks keeps no alpha, so it is for pictures that are opaque throughout.
std::string EncodeBlocks(const Bitmap& level, Engine::PixelFormat format);
}
