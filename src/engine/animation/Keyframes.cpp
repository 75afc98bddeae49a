/*
 * Reads keys from text and looks values up between them. The constructor leaves at least one key,
 * with strictly rising times, and the lookups rely on both. At and HeldUntil search for the first
 * key later than the asked time; the one before it is where the current stretch began.
 */
#include "engine/animation/Keyframes.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Vasker::Engine
{
Keyframes::Keyframes(std::string_view text, Ease ease, const ParseValue& parseValue)
{
    for (const std::string_view item : Detail::SplitList(text))
    {
        Key key = ParseKey(item, ease, parseValue);
        // Equal times are refused too, so that At doesn't divide by 0. Empty is tested first
        // because End reads the last key.
        if (_keys.empty() ? key.Time < 0s : key.Time <= End())
            throw std::invalid_argument{fmt::format("the key \"{}\" is out of order", item)};
        _keys.push_back(std::move(key));
    }
    if (_keys.empty())
        throw std::invalid_argument{"expected at least one key"};
}

AnimatedValue Keyframes::At(Seconds time) const
{
    // A key's own time belongs to the stretch after it: with keys at 0, 1 and 2, time 1 finds 2 as
    // `next` and 1 as `last`.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;

    const Key& last = *std::prev(next);
    if (next == _keys.end())
        return last.Value;
    const auto progress = static_cast<float>((time - last.Time) / (next->Time - last.Time));
    return Blend(last.Value, next->Value, Eased(next->Approach, progress));
}

std::optional<Seconds> Keyframes::HeldUntil(Seconds time) const
{
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    auto last = next == _keys.begin() ? next : std::prev(next);
    // Two different neighbours count as changing for the whole stretch, even under Step. With keys
    // 0: 5, 1: 5 and 3: 8, time 0.5 is held until 1 and time 2 gives nothing.
    if (next != _keys.begin() && next != _keys.end() && !(next->Value == last->Value))
        return std::nullopt;
    while (std::next(last) != _keys.end() && std::next(last)->Value == last->Value)
        ++last;
    return std::next(last) != _keys.end() ? last->Time : Seconds{std::numeric_limits<double>::infinity()};
}

std::optional<Rect> Keyframes::Extent() const
{
    const auto asPoint = [](const AnimatedValue& value) -> std::optional<Vector2> {
        if (const auto* number = std::get_if<float>(&value))
            return Vector2{*number};
        if (const auto* pair = std::get_if<Vector2>(&value))
            return *pair;
        return std::nullopt;
    };

    std::optional<Rect> extent;
    for (std::size_t index = 0; index < _keys.size(); ++index)
    {
        const std::optional<Vector2> point = asPoint(_keys[index].Value);
        if (!point)
            return std::nullopt;
        Rect span{*point, *point};
        if (index > 0)
        {
            // The back eases go a tenth of the way beyond either end of the change; an eighth is more than that.
            const Vector2 from = *asPoint(_keys[index - 1].Value);
            const Ease ease = _keys[index].Approach;
            const float overshoot = ease == Ease::InBack || ease == Ease::OutBack ? 0.125f : 0;
            const Vector2 beyond = glm::abs(*point - from) * overshoot;
            // From 0 to 8 with a back ease, `beyond` is 1 and the span is -1 to 9.
            span = {glm::min(from, *point) - beyond, glm::max(from, *point) + beyond};
        }
        extent = extent ? extent->Union(span) : span;
    }
    return extent;
}

Keyframes::Key Keyframes::ParseKey(std::string_view text, Ease ease, const ParseValue& parseValue)
{
    Key key{.Approach = ease};
    // Without a colon the time stays 0, which the order check accepts for the first key alone.
    if (const std::size_t colon = text.find(':'); colon != text.npos)
    {
        ParseField(text.substr(0, colon), key.Time);
        text.remove_prefix(std::min(text.find_first_not_of(' ', colon + 1), text.size()));
    }

    const std::size_t blank = text.rfind(' ');
    // The last word is an ease if it names one; in "1 2" the 2 does not, so the whole text stays
    // the value.
    if (const std::optional<Ease> own = blank != text.npos ? EnumNamed<Ease>(text.substr(blank + 1)) : std::nullopt)
    {
        key.Approach = *own;
        text = text.substr(0, text.find_last_not_of(' ', blank) + 1);
    }
    key.Value = parseValue(text);
    return key;
}
}
