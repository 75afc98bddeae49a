#pragma once

#include "shell/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vasker::Shell
{
/// Fractions as people write them where the decimal separator is that character.
struct DecimalText
{
    std::string Format(float value) const;

    /// Blanks around it, a sign and an exponent are allowed. Absent unless it is all one finite number.
    std::optional<float> Parse(std::string_view text) const;

    /// What typing `character` adds to `text`: a digit, the one separator for a point or a comma, or nothing.
    std::string Filter(std::string_view text, std::string_view character) const;

    char Separator = '.';
};
}
