/*
 * Hashes all the bytes in one pass with Nettle.
 */
#include "engine/catalogue/Sha256.h"

#include <fmt/format.h>
#include <nettle/sha2.h>

#include <array>

namespace Vasker::Engine
{
std::string Sha256(std::string_view bytes)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    // Padding to two digits keeps the length fixed: a byte of 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
}
