/*
 * Converts field values from text and into FieldValue trees, and copies or inspects whole lists of
 * fields through each field's codec. The ParseField overloads throw std::invalid_argument for text
 * they cannot take, and assign only after parsing has succeeded, so a refused text leaves the old
 * value. Vectors and single floats share ParseNumbers, which splits at blanks and checks the
 * count.
 */
#include "engine/scene/Fields.h"

#include "engine/base/TextNumbers.h"
#include "engine/base/TypeName.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
constexpr std::string_view Blanks = " \t\r\n";

[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text)
{
    throw std::invalid_argument{fmt::format("expected {}, found \"{}\"", expected, text)};
}

std::string_view Trim(std::string_view text)
{
    return Trimmed(text, Blanks);
}

// Takes exactly Count numbers: for a Vector3, "1 2" and "1 2 3 4" both throw before any axis is
// written.
template <int Count>
void ParseVector(std::string_view text, glm::vec<Count, float>& value)
{
    const std::vector<float> numbers = ParseNumbers(text, Count, Count);
    for (int axis = 0; axis < Count; ++axis)
        value[axis] = numbers[axis];
}

FieldValue InspectNumbers(std::initializer_list<float> numbers)
{
    FieldValue::List list;
    for (const float number : numbers)
        list.push_back(InspectField(number));
    return {std::move(list)};
}
}

// Gives the first field of that name, or null. The pointer leads into this list, so it must not
// outlive it.
const Field* FieldList::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found != _fields.end() ? &*found : nullptr;
}

// Pairs the fields by position, not by name, and uses this list's codecs for both sides. The
// target must therefore have declared the same fields in the same order.
void FieldList::CopyTo(const FieldList& target, const Remap& remap) const
{
    for (std::size_t index = 0; index < _fields.size(); ++index)
        _fields[index].Codec->Copy(_fields[index].Address, target._fields[index].Address, remap);
}

FieldValue::Members FieldList::Inspect() const
{
    FieldValue::Members members;
    for (const Field& field : _fields)
        members.emplace_back(field.Name, field.Codec->Inspect(field.Address));
    return members;
}

std::vector<float> ParseNumbers(std::string_view text, std::size_t fewest, std::size_t most)
{
    std::vector<float> numbers;
    for (std::string_view rest = Trim(text); !rest.empty();)
    {
        // At the last word no blank is found, and substr then takes all that is left. So " 1 2.5 "
        // gives "1", then "2.5", and the trimmed rest is empty.
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number)
            ThrowExpected("a number", word);
        numbers.push_back(*number);
        rest = Trim(rest.substr(word.size()));
    }

    // Blank text yields no numbers, and is refused here unless fewest is 0.
    if (numbers.size() < fewest || numbers.size() > most)
    {
        const std::string count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
        ThrowExpected(most == 1 ? "a number" : count + " numbers", text);
    }
    return numbers;
}

// Unlike the numbers, this is not trimmed: " true" is refused.
void ParseField(std::string_view text, bool& value)
{
    if (text != "true" && text != "false")
        ThrowExpected("true or false", text);
    value = text == "true";
}

void ParseField(std::string_view text, int& value)
{
    const std::optional<int> number = ParseNumber<int>(Trim(text));
    if (!number)
        ThrowExpected("a whole number", text);
    value = *number;
}

void ParseField(std::string_view text, float& value)
{
    value = ParseNumbers(text, 1, 1).front();
}

void ParseField(std::string_view text, Seconds& value)
{
    const std::optional<double> seconds = ParseNumber<double>(Trim(text));
    if (!seconds)
        ThrowExpected("a number of seconds", text);
    value = Seconds{*seconds};
}

// Taken as it stands, with any blanks around it.
void ParseField(std::string_view text, std::string& value)
{
    value = text;
}

void ParseField(std::string_view text, Vector2& value)
{
    ParseVector(text, value);
}

void ParseField(std::string_view text, Vector3& value)
{
    ParseVector(text, value);
}

void ParseField(std::string_view text, Vector4& value)
{
    ParseVector(text, value);
}

void ParseField(std::string_view text, Color& value)
{
    const std::optional<Color> color = Color::Parse(text);
    if (!color)
        ThrowExpected("a colour", text);
    value = *color;
}

FieldValue InspectField(bool value)
{
    return {value};
}

FieldValue InspectField(int value)
{
    return {static_cast<long long>(value)};
}

FieldValue InspectField(float value)
{
    return {static_cast<double>(value)};
}

FieldValue InspectField(Seconds value)
{
    return {value.count()};
}

FieldValue InspectField(const std::string& value)
{
    return {value};
}

FieldValue InspectField(Vector2 value)
{
    return InspectNumbers({value.x, value.y});
}

FieldValue InspectField(Vector3 value)
{
    return InspectNumbers({value.x, value.y, value.z});
}

FieldValue InspectField(Vector4 value)
{
    return InspectNumbers({value.x, value.y, value.z, value.w});
}

// Four numbers in the order red, green, blue, alpha.
FieldValue InspectField(Color value)
{
    return InspectNumbers({value.R, value.G, value.B, value.A});
}

void Detail::ThrowNotA(std::string_view text, const std::type_info& type)
{
    throw std::invalid_argument{fmt::format("\"{}\" names no {}", text, TypeName(type))};
}

// A group belongs in a child element, and anything else in an attribute; the message names the
// form that was needed.
void Detail::ThrowWrongForm(bool isGroup)
{
    throw std::invalid_argument{isGroup ? "must be written as a child element" : "must be written as an attribute"};
}

// The items are views into `text`, whose characters must outlive them. An empty item between two
// semicolons is kept, but a semicolon at the end adds none: "a;;b;" gives "a", "" and "b". Blank
// text gives an empty list.
std::vector<std::string_view> Detail::SplitList(std::string_view text)
{
    std::vector<std::string_view> items;
    for (text = Trim(text); !text.empty();)
    {
        const std::string_view item = text.substr(0, text.find(';'));
        items.push_back(Trim(item));
        // Drops the item, untrimmed, with its semicolon. The last item may have none, and its size
        // plus one would then reach past the end, which remove_prefix does not allow: for "b" that
        // is 2 of 1, so min gives 1.
        text.remove_prefix(std::min(item.size() + 1, text.size()));
    }
    return items;
}
}
