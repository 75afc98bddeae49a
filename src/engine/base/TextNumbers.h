#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Vasker::Engine
{
/// `text` without the blanks at either end: by default spaces, tabs and line ends.
constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t\n\v\f\r")
{
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// The number that the whole of `text` spells: absent for anything more or less, such as a blank or a leading "+".
/// A floating-point number must also be finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
    {
        if (!std::isfinite(number))
            return std::nullopt;
    }
    return number;
}
}
