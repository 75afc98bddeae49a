#pragma once

#include "engine/text/Font.h"

namespace Vasker::Engine
{
/// The game's own font.
std::vector<std::byte> ReadTestFontFile();

/// The same, as the font that labels have by default.
std::unique_ptr<Font> MakeTestFont();
}
