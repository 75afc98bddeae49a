#pragma once

#include "data/Prelude.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace Vasker::Data
{
inline namespace ColorExt
{
// For the status lines of an import.
constexpr std::string_view WaitingColor = "#595bde";
constexpr std::string_view CompletedColor = "#a4e04f";
constexpr std::string_view ErrorColor = "#d95041";

/// As rich text.
inline std::string WithColor(std::string_view text, std::string_view color)
{
    return "<color=" + std::string{color} + ">" + std::string{text} + "</color>";
}

/// Also makes it opaque, unless `percent` is 0.
constexpr Color MakeDarker(Color color, int percent)
{
    if (percent == 0)
        return color;
    const Color darker = color * (1 - static_cast<float>(percent) / 100);
    return {darker.R, darker.G, darker.B, 1};
}
}
}
