#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vasker::Engine
{
/// One Zstandard frame with its size and a checksum.
std::string Compress(std::string_view bytes);

/// Throws std::runtime_error if `frame` is damaged or would unpack to more than `maxSize` bytes.
std::vector<std::uint8_t> Decompress(std::string_view frame, std::size_t maxSize);

/// Unpacks a row of frames but for the first `skipped`, each into the next of `targets`, which it must fill exactly.
/// Throws std::runtime_error otherwise.
void DecompressInto(std::string_view frames, int skipped, std::span<const std::span<std::uint8_t>> targets);

/// That many zeros. Most of the time that an atlas page takes to unpack goes on first touching its memory, unless that
/// is huge pages, as this is where it can be.
std::vector<std::uint8_t> AllocateBytes(std::size_t size);

inline std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}
