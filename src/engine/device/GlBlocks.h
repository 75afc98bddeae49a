#pragma once

namespace Vasker::Engine
{
/// Whether the current context keeps pictures in blocks of 4×4 texels, opaque or with alpha, as they are.
bool GlTakesBlocks();
}
