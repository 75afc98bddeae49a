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

inline std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}
