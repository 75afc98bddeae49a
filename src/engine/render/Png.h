#pragma once

#include "engine/render/Pixels.h"

#include <string>

namespace Vasker::Engine
{
/// Writes the full picture of `pixels`, with their bytes as they are. Throws std::runtime_error, naming the file.
void WritePng(const Pixels& pixels, const std::string& path);
}
