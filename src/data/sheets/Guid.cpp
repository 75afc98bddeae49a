#include "data/sheets/Guid.h"

#include "engine/base/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Vasker::Data
{
Guid Guid::Parse(std::string_view text)
{
    const auto fits = [](unsigned char letter, char pattern) {
        return pattern == '-' ? letter == '-' : std::isxdigit(letter) != 0;
    };

    Guid guid;
    if (!std::ranges::equal(text, guid._text, fits))
        throw std::invalid_argument{fmt::format("\"{}\" is not a GUID", text)};
    std::ranges::transform(text, guid._text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return guid;
}

Guid Guid::NewGuid(Random& random)
{
    const auto bits = [&random](int count) { return random.Next(1 << count); };

    // The 4 and the 8 mark a GUID as a random one. The braces fix the order in which the groups are drawn.
    const int groups[]{bits(16), bits(16), bits(16), 0x4000 | bits(12), 0x8000 | bits(14), bits(24), bits(24)};
    return Parse(fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:06x}{:06x}", groups[0], groups[1], groups[2],
                             groups[3], groups[4], groups[5], groups[6]));
}
}
