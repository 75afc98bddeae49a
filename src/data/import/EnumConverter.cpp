/*
 * Turns a cell's text into an enumeration's number and lets the type's reader make the member from
 * it. Words are matched against the table of member names, in which the index is the value. A type
 * of another kind gives an empty result, while a word that fails for an enumeration throws.
 */
#include "data/import/EnumConverter.h"

#include "core/errors/Errors.h"
#include "data/import/CellType.h"
#include "engine/base/TextNumbers.h"

#include <fmt/core.h>

#include <ranges>

namespace Vasker::Data
{
namespace
{
const auto Registration = ImportStrategyType::For<EnumConverter>("GoogleSheets.EnumConverter", "Vasker.Data");

std::optional<std::int64_t> ValueOfMember(std::string_view word, std::span<const std::string_view> names)
{
    for (std::int64_t value = 0; value < std::ssize(names); ++value)
    {
        // Numbers are compared as text, so 2 can match but 02 can't. An empty name marks a gap,
        // which not even its number matches.
        if (!names[value].empty() && (word == names[value] || word == std::to_string(value)))
            return value;
    }
    return std::nullopt;
}

/// Null when one of the words is no member.
Json Combine(std::string_view words, std::span<const std::string_view> names)
{
    std::int64_t combined = 0;
    for (const auto word : std::views::split(words, ','))
    {
        const auto value = ValueOfMember(Trimmed({word.begin(), word.end()}), names);
        if (!value)
            return {};
        // Values are joined bit by bit: 1 and 2 give 3.
        combined |= *value;
    }
    // Splitting an empty text yields no words, so without this check it would pass as the value 0.
    return words.empty() ? Json{} : Json{combined};
}
}

std::any EnumConverter::TryConvert(const CellType& type, const Cell& value) const
{
    if (type.Kind() != CellKind::Enumeration)
        return {};

    const std::string text = TextOf(value);
    std::any member = type.TryRead(Combine(text, type.MemberNames()));
    if (!member.has_value())
        throw ArgumentError{"value", fmt::format("{} has no member '{}'.", type.Name(), text)};
    return member;
}
}
