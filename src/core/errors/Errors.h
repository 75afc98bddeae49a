#pragma once

#include "core/Prelude.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Mistakes in the code or in the content. What a player can cause is logged instead, and gives a neutral value.
namespace Vasker::Core
{
/// The text is the problem followed by the parameter's name.
class ArgumentError : public std::invalid_argument
{
public:
    explicit ArgumentError(std::string_view parameter, std::string_view problem = "The value is missing.");

    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

class ArgumentOutOfRange final : public ArgumentError
{
public:
    explicit ArgumentOutOfRange(std::string_view parameter, std::string_view problem = "The value is out of range.");

    /// For a value that is none of its enumeration's.
    ArgumentOutOfRange(std::string_view parameter, int value);
};

class KeyNotFound final : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

class DuplicateKey final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class InvalidCast final : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
}
