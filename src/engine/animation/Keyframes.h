#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Ease.h"

namespace Vasker::Engine
{
/// A value over time. Before the first key and after the last it stays at theirs.
class Keyframes
{
public:
    using ParseValue = std::function<AnimatedValue(std::string_view)>;

    /// Reads "TIME: VALUE EASE; …" with the times rising. A key's ease leads up to it and is `ease` if left out; a
    /// time left out is 0. Throws std::invalid_argument.
    Keyframes(std::string_view text, Ease ease, const ParseValue& parseValue);

    Seconds End() const { return _keys.back().Time; }
    AnimatedValue At(Seconds time) const;

    /// The box around every value that it passes through, also where an ease overshoots. A number stands in x and y.
    /// Absent for values of any other type.
    std::optional<Rect> Extent() const;

private:
    struct Key
    {
        Seconds Time{};
        AnimatedValue Value;
        Ease Approach;
    };

    static Key ParseKey(std::string_view text, Ease ease, const ParseValue& parseValue);

    std::vector<Key> _keys;
};
}
