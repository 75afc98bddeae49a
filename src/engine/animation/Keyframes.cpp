#include "engine/animation/Keyframes.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
Keyframes::Keyframes(std::string_view text, Ease ease, const ParseValue& parseValue)
{
    for (const std::string_view item : Detail::SplitList(text))
    {
        Key key = ParseKey(item, ease, parseValue);
        if (_keys.empty() ? key.Time < 0s : key.Time <= End())
            throw std::invalid_argument{fmt::format("the key \"{}\" is out of order", item)};
        _keys.push_back(std::move(key));
    }
    if (_keys.empty())
        throw std::invalid_argument{"expected at least one key"};
}

AnimatedValue Keyframes::At(Seconds time) const
{
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;

    const Key& last = *std::prev(next);
    if (next == _keys.end())
        return last.Value;
    const auto progress = static_cast<float>((time - last.Time) / (next->Time - last.Time));
    return Blend(last.Value, next->Value, Eased(next->Approach, progress));
}

Keyframes::Key Keyframes::ParseKey(std::string_view text, Ease ease, const ParseValue& parseValue)
{
    Key key{.Approach = ease};
    if (const std::size_t colon = text.find(':'); colon != text.npos)
    {
        ParseField(text.substr(0, colon), key.Time);
        text.remove_prefix(std::min(text.find_first_not_of(' ', colon + 1), text.size()));
    }

    const std::size_t blank = text.rfind(' ');
    if (const std::optional<Ease> own = blank != text.npos ? EnumNamed<Ease>(text.substr(blank + 1)) : std::nullopt)
    {
        key.Approach = *own;
        text = text.substr(0, text.find_last_not_of(' ', blank) + 1);
    }
    key.Value = parseValue(text);
    return key;
}
}
