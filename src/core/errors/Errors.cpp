/*
 * Composes the texts of the argument errors.
 */
#include "core/errors/Errors.h"

#include <fmt/core.h>

namespace Vasker::Core
{
ArgumentError::ArgumentError(std::string_view parameter, std::string_view problem)
    : std::invalid_argument{fmt::format("{} (Parameter '{}')", problem, parameter)}, _parameter{parameter}
{
}

ArgumentOutOfRange::ArgumentOutOfRange(std::string_view parameter, std::string_view problem)
    : ArgumentError{parameter, problem}
{
}

// A value of 9 for "type" reads "The value 9 is out of range. (Parameter 'type')".
ArgumentOutOfRange::ArgumentOutOfRange(std::string_view parameter, int value)
    : ArgumentError{parameter, fmt::format("The value {} is out of range.", value)}
{
}
}
