#pragma once

#include <string_view>

namespace Vasker::Playtest
{
/// The words of one command, taken from left to right. A word that is missing or wrong throws std::invalid_argument.
class Arguments
{
public:
    explicit Arguments(std::string_view line) : _rest{line} {}

    /// Empty when none is left.
    std::string_view Word();

    /// `name` is what the message calls it.
    double Number(std::string_view name, double least, double most);
    int Integer(std::string_view name, int least, int most);

    /// All that is left of the line, with its blanks.
    std::string_view Text(std::string_view name);

    bool IsAtEnd() const;

    /// Throws when a word is left.
    void End();

private:
    std::string_view _rest;
};
}
