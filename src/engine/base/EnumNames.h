#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vasker::Engine
{
namespace Detail
{
/// Members with a value from 0 to just below this have a name.
constexpr int NamedEnumValues = 48;

template <auto Value>
constexpr std::string_view EnumMemberName()
{
    // The signature ends in "Kind::Member]" for a member and in "(Kind)7]" for any other value.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t before = signature.find_last_of(":)");
    return signature[before] == ':' ? signature.substr(before + 1, signature.size() - before - 2) : "";
}

template <class Enum>
constexpr auto EnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumMemberName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, NamedEnumValues>{});
}

template <class T>
concept ScopedEnum = std::is_enum_v<T> && !std::is_convertible_v<T, int>;

/// The name of an `enum class` member as it is declared; empty for a value that has none.
template <ScopedEnum Enum>
constexpr std::string_view NameOf(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::NamedEnumValues ? Detail::EnumNames<Enum>[index] : "";
}

template <ScopedEnum Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name)
{
    for (int value = 0; value < Detail::NamedEnumValues && !name.empty(); ++value)
    {
        if (Detail::EnumNames<Enum>[value] == name)
            return static_cast<Enum>(value);
    }
    return std::nullopt;
}
}
