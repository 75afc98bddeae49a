/*
 * Reads colours from text and builds and inverts affine maps of the plane. Colour names resolve to
 * hex strings that go through the same parser as written ones. Inversion treats a flattened map
 * separately, so that it never divides by 0.
 */
#include "engine/base/Math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace Vasker::Engine
{
namespace
{
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},    {"blue", "#00f"},         {"brown", "#a52a2a"}, {"cyan", "#0ff"},      {"gray", "#808080"},
    {"green", "#008000"}, {"grey", "#808080"},      {"magenta", "#f0f"},  {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},      {"transparent", "#0000"}, {"white", "#fff"},    {"yellow", "#ff0"}};

std::optional<Color> ParseHexDigits(std::string_view digits)
{
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
        return std::nullopt;

    const std::size_t width = count <= 4 ? 1 : 2;
    // Alpha stays 1 when only three channels are given.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t index = 0; index * width < count; ++index)
    {
        const char* first = digits.data() + index * width;
        unsigned value = 0;
        // Comparing the end pointer rejects a pair such as "8g", where parsing stops after one
        // digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // One digit spans 0 to 15 and two span 0 to 255, so "f" and "ff" both give 1.
        channels[index] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

float Determinant(const Affine& map)
{
    return map.AxisX.x * map.AxisY.y - map.AxisY.x * map.AxisX.y;
}
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHexDigits(text.substr(1));

    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    for (const auto& [name, hex] : NamedColors)
    {
        // Only the input is lowered, so names in the table must be in lower case.
        if (std::ranges::equal(text, name, {}, lower))
            return Parse(hex);
    }
    return std::nullopt;
}

Affine Affine::From(Vector2 position, float degrees, Vector2 scale)
{
    // Without a turn the trigonometry can be skipped.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};

    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // A turn of 90 with scale {2, 3} gives axes of about {0, 2} and {-3, 0}.
    return {Vector2{cosine, sine} * scale.x, Vector2{-sine, cosine} * scale.y, position};
}

bool Affine::IsInvertible() const
{
    // The quotient is 0 for a determinant within 1e-20 of 0, so nearly flat maps count as flat
    // too.
    return DivideOrZero(1, Determinant(*this)) != 0;
}

Affine Affine::Inverse() const
{
    Affine inverse;
    if (IsInvertible())
    {
        const float factor = 1 / Determinant(*this);
        inverse.AxisX = Vector2{AxisY.y, -AxisX.y} * factor;
        inverse.AxisY = Vector2{-AxisY.x, AxisX.x} * factor;
    }
    else
    {
        // The pseudo-inverse: exact along the axis that is left, 0 across it.
        const float factor = DivideOrZero(1, glm::dot(AxisX, AxisX) + glm::dot(AxisY, AxisY));
        // With axes {2, 0} and {0, 0} the factor is 1/4 and this axis becomes {0.5, 0}, while the
        // other stays 0.
        inverse.AxisX = Vector2{AxisX.x, AxisY.x} * factor;
        inverse.AxisY = Vector2{AxisX.y, AxisY.y} * factor;
    }
    // Must come after both axes are set, since it maps the old origin through them.
    inverse.Origin = -inverse.ApplyToVector(Origin);
    return inverse;
}
}
