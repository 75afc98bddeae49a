#pragma once

#include <stdexcept>
#include <string>

namespace Vasker::Pack
{
/// A fault at one line of a tune or recipe.
struct SoundError : std::runtime_error
{
    SoundError(int line, const std::string& problem) : std::runtime_error{problem}, Line{line} {}

    int Line;
};
}
