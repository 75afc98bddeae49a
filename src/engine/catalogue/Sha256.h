/*
 * Hashes bytes to text of 64 digits, two per digest byte.
 */
#pragma once

#include <string>
#include <string_view>

namespace Vasker::Engine
{
constexpr std::size_t Sha256Digits = 64;

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
}
