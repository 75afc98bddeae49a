#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Vasker::Core
{
inline namespace ColorExtensions
{
/// Magenta for a text that is no colour, so that the mistake is seen.
inline Color ParseHtmlStringToColor(std::string_view color)
{
    return Color::Parse(color).value_or(Color{1, 0, 1, 1});
}

constexpr Color WithAlpha(Color color, float alpha)
{
    return {color.R, color.G, color.B, alpha};
}
}
}
