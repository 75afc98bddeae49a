/*
 * Reads numbers, enums, texts and map keys out of JSON values, and fails with what was expected
 * when a value doesn't fit. Integers and enums share one notion of a whole number, and enum values
 * and enum keys share one lookup by name. A target is assigned only after its checks have passed,
 * so a failed read leaves it as it was.
 */
#include "engine/json/JsonValues.h"

#include "engine/base/TextNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vasker::Engine
{
namespace
{
/// Also one that is written as 3.0, while a double still holds it exactly.
std::optional<std::int64_t> WholeNumber(const Json& json)
{
    if (const auto* integer = json.As<std::int64_t>())
        return *integer;
    const auto* number = json.As<double>();
    // Below 2^53 a double holds each whole number exactly. So 3.0 gives 3, while 3.5, NaN and
    // infinity give nothing.
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p53)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

std::optional<int> MemberNumbered(std::optional<std::int64_t> value, std::span<const std::string_view> names)
{
    // The bounds must be tested before the lookup. With the names A, an empty one and C, 0 and 2
    // pass, while 1, 3 and -1 don't.
    const bool isMember = value && *value >= 0 && *value < std::ssize(names) && !names[*value].empty();
    return isMember ? std::optional{static_cast<int>(*value)} : std::nullopt;
}

/// By its name exactly, by its name in any case, or by its number in decimal.
std::optional<int> MemberNamed(std::string_view text, std::span<const std::string_view> names)
{
    auto found = std::ranges::find(names, text);
    if (found == names.end())
        found = std::ranges::find_if(names, [text](auto name) { return Detail::EqualIgnoringCase(name, text); });
    // Names go before numbers, so "2" is parsed only when no member is called that. An empty text
    // can match a gap in the names, and MemberNumbered then refuses its index.
    return MemberNumbered(found != names.end() ? found - names.begin() : ParseNumber<std::int64_t>(text), names);
}

std::string OneOf(std::span<const std::string_view> names)
{
    std::vector<std::string_view> members{names.begin(), names.end()};
    // Gaps would show up as stray commas in the message.
    std::erase(members, "");
    return fmt::format("one of {}", fmt::join(members, ", "));
}
}

std::int64_t Detail::ReadInteger(const JsonReader& json, std::int64_t lowest, std::int64_t highest)
{
    const std::optional<std::int64_t> value = WholeNumber(json.Value());
    if (!value)
        json.FailAsNot("an integer");
    if (*value < lowest || *value > highest)
        json.Fail(fmt::format("{} is out of range", *value));
    return *value;
}

int Detail::ReadEnum(const JsonReader& json, std::span<const std::string_view> names)
{
    const auto* name = json.Value().As<std::string>();
    const std::optional<int> value =
        name ? MemberNamed(*name, names) : MemberNumbered(WholeNumber(json.Value()), names);
    if (!value)
        json.FailAsNot(OneOf(names));
    return *value;
}

std::int64_t Detail::ReadIntegerKey(const JsonReader& entry, std::string_view key, std::int64_t lowest,
                                    std::int64_t highest)
{
    const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(key);
    // A key has no reader of its own, so text that is no number and a number out of bounds both
    // fail under the path of the entry.
    if (!value || *value < lowest || *value > highest)
        entry.Fail("the key is not an integer in range");
    return *value;
}

int Detail::ReadEnumKey(const JsonReader& entry, std::string_view key, std::span<const std::string_view> names)
{
    const std::optional<int> value = MemberNamed(key, names);
    if (!value)
        entry.Fail("the key is not " + OneOf(names));
    return *value;
}

void JsonConverter<bool>::Read(const JsonReader& json, bool& value)
{
    const auto* flag = json.Value().As<bool>();
    if (!flag)
        json.FailAsNot("true or false");
    value = *flag;
}

void JsonConverter<double>::Read(const JsonReader& json, double& value)
{
    // A stored 3 is an integer, not a double, so both kinds are tried. Past 2^53 an integer may be
    // rounded.
    if (const auto* integer = json.Value().As<std::int64_t>())
        value = static_cast<double>(*integer);
    else if (const auto* number = json.Value().As<double>())
        value = *number;
    else
        json.FailAsNot("a number");
}

void JsonConverter<float>::Read(const JsonReader& json, float& value)
{
    const double number = json.Read<double>();
    // Tested before the cast, which is undefined for a finite double beyond the range of float.
    // 1e39 fails here, while 1e-50 passes and becomes 0.
    if (std::abs(number) > std::numeric_limits<float>::max())
        json.Fail(fmt::format("{} is out of range", number));
    value = static_cast<float>(number);
}

Json JsonConverter<float>::Write(float value)
{
    // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
    return Json{ParseNumber<double>(fmt::to_string(value)).value_or(value)};
}

void JsonConverter<std::string>::Read(const JsonReader& json, std::string& value)
{
    // Null is no failure and leaves the text as it was.
    if (const auto* text = json.Value().As<std::string>())
        value = *text;
    else if (!json.Value().IsNull())
        json.FailAsNot("a text");
}
}
