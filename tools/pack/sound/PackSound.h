#pragma once

#include <filesystem>
#include <string>

namespace Vasker::Pack
{
/// Whether the file is a tune (.abc) or an effect's recipe (.sfx).
bool IsSoundSource(const std::filesystem::path& file);

/// The Ogg Vorbis bytes of a tune or an effect, at the game's one loudness. They depend on the text alone.
/// Any thread may call it. Throws std::runtime_error, whose text begins with "file:line: ".
std::string PackSound(const std::filesystem::path& source, const std::string& text);
}
