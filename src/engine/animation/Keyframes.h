#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Ease.h"

#include <algorithm>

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

    /// The time up to which the value stays what it is at `time`, maybe for ever; absent while it changes.
    std::optional<Seconds> HeldUntil(Seconds time) const;

    /// Asks the processor for the keys that At searches, or the first few cache lines of them.
    void Prefetch() const
    {
        constexpr std::size_t Line = 64, MostLines = 4;
        const auto* first = reinterpret_cast<const char*>(_keys.data());
        const std::size_t size = std::min(_keys.size() * sizeof(Key), Line * MostLines);
        for (std::size_t offset = 0; offset < size; offset += Line)
            __builtin_prefetch(first + offset);
    }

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
