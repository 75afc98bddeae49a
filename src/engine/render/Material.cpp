/*
 * Reads a material from its text form and writes it back, both by way of one table of words. A
 * word's index in the table is the value of its Shading, so the two must keep the same order.
 */
#include "engine/render/Material.h"

#include "engine/render/Pixels.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Vasker::Engine
{
namespace
{
struct Form
{
    std::string_view Word;

    /// How many numbers follow the colour. A form without any has no colour either.
    std::size_t Numbers;
};

/// In the order of Shading.
constexpr std::array<Form, 5> Forms{{{"default", 0}, {"additive", 0}, {"text", 0}, {"shine", 3}, {"contour", 1}}};

// Skips leading spaces, cuts the next word off the front of `text` and returns it. At the end of
// the text the word is empty.
std::string_view TakeWord(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}
}

void ParseField(std::string_view text, Material& value)
{
    std::string_view rest = text;
    const auto form = std::ranges::find(Forms, TakeWord(rest), &Form::Word);
    if (form == Forms.end())
        Detail::ThrowNotA(text, typeid(Material));

    Material material{static_cast<Shading>(form - Forms.begin())};
    if (form->Numbers > 0)
        ParseField(TakeWord(rest), material.Accent);
    std::vector<float> numbers = ParseNumbers(rest, form->Numbers, form->Numbers);
    // Forms with fewer numbers get zeros: "contour" with a width of 2 gives 2, 0, 0. `value` is
    // set only after everything has parsed, so a throw leaves it as it was.
    numbers.resize(3);
    value = {material.Kind, material.Accent, numbers[0], numbers[1], numbers[2]};
}

FieldValue InspectField(const Material& value)
{
    const Form& form = Forms[static_cast<std::size_t>(value.Kind)];
    std::string text{form.Word};
    if (const Color32 accent = Color32::From(value.Accent); form.Numbers > 0)
        text += fmt::format(" #{:02x}{:02x}{:02x}{:02x} {}", accent.R, accent.G, accent.B, accent.A, value.Width);
    if (form.Numbers > 1)
        text += fmt::format(" {} {}", value.Position, value.Degrees);
    return {text};
}
}
