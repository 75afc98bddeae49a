/*
 * Cuts one command line into words and checked values, always from the front. _rest is a view of
 * what has not been taken yet, and each reader shortens it, so the order of calls is the order of
 * the arguments. The views returned point into the caller's line, which has to outlive them.
 */
#include "playtest/Arguments.h"

#include "engine/base/TextNumbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vasker::Playtest
{
namespace
{
constexpr std::string_view Blanks = " \t";

template <class T>
T Parse(std::string_view word, std::string_view name, T least, T most)
{
    const std::optional<T> value = Engine::ParseNumber<T>(word);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!value || !(*value >= least && *value <= most))
        throw std::invalid_argument{fmt::format("expected {} from {} to {}, found \"{}\"", name, least, most, word)};
    return *value;
}
}

std::string_view Arguments::Word()
{
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    // Takes one blank along with the word and leaves any others. After "type" and two blanks, Text
    // therefore returns the second blank as part of the text.
    _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
    return word;
}

double Arguments::Number(std::string_view name, double least, double most)
{
    return Parse(Word(), name, least, most);
}

int Arguments::Integer(std::string_view name, int least, int most)
{
    return Parse(Word(), name, least, most);
}

std::string_view Arguments::Text(std::string_view name)
{
    if (_rest.empty())
        throw std::invalid_argument{fmt::format("expected {}", name)};
    return std::exchange(_rest, {});
}

bool Arguments::IsAtEnd() const
{
    return _rest.find_first_not_of(Blanks) == _rest.npos;
}

void Arguments::End()
{
    if (!IsAtEnd())
        throw std::invalid_argument{fmt::format("unexpected \"{}\"", Word())};
}
}
