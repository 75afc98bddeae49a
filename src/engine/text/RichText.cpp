/*
 * Cuts tagged text into styled spans in one walk from left to right. Colours and sizes each have a
 * stack of open tags, and a span takes the innermost value of both. A tag that is understood ends
 * the span before it, while any other stays in the text. Nothing is copied: the spans are views,
 * so the source text must outlive them.
 */
#include "engine/text/RichText.h"

#include "engine/base/TextNumbers.h"

namespace Vasker::Engine
{
namespace
{
constexpr float LargestFontSize = 1000;

/// What lies between `prefix` and `suffix`, if `text` begins and ends so.
std::optional<std::string_view> Between(std::string_view prefix, std::string_view text, std::string_view suffix)
{
    // The suffix is sought after the prefix, so the two cannot overlap and the length below cannot
    // drop under zero. "<size=70>" between "<size=" and ">" leaves 9 - 6 - 1 = 2 characters, "70".
    if (!text.starts_with(prefix) || !text.substr(prefix.size()).ends_with(suffix))
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

std::optional<float> ParseFontSize(std::string_view text)
{
    const std::optional<float> size = ParseNumber<float>(text);
    // A size outside this range gives no value, which leaves its tag standing as plain text.
    return size && *size > 0 && *size <= LargestFontSize ? size : std::nullopt;
}

std::optional<std::string_view> ParseSpriteName(std::string_view tag)
{
    const auto values = Between("<sprite=\"", tag, "\">");
    if (!values || values->find('"') == std::string_view::npos)
        return std::nullopt;
    // For <sprite="coins" name="gold">, values is coins" name="gold, and from its first quote on
    // the prefix matches and leaves gold.
    return Between("\" name=\"", values->substr(values->find('"')), "");
}

/// The values of the open tags of one kind.
template <class T>
class TagStack
{
public:
    using Parser = std::optional<T> (*)(std::string_view);

    TagStack(std::string_view opening, std::string_view closing, Parser parse)
        : _opening{opening}, _closing{closing}, _parse{parse}
    {
    }

    std::optional<T> Innermost() const { return _open.empty() ? std::nullopt : std::optional{_open.back()}; }

    /// False for a tag that neither opens nor closes one of this kind.
    bool Apply(std::string_view tag)
    {
        // A closing tag with nothing open falls through, fails to parse as an opening one and so
        // stays visible.
        if (tag == _closing && !_open.empty())
        {
            _open.pop_back();
            return true;
        }

        const auto text = Between(_opening, tag, ">");
        const std::optional<T> value = text ? _parse(*text) : std::nullopt;
        if (value)
            _open.push_back(*value);
        return value.has_value();
    }

private:
    std::string_view _opening;
    std::string_view _closing;
    Parser _parse;
    std::vector<T> _open;
};

/// The first "<…>" from `start` on that holds no further bracket. Empty when there is none.
std::string_view FindTag(std::string_view text, std::size_t start)
{
    const std::size_t close = text.find('>', text.find('<', start));
    if (close == std::string_view::npos)
        return {};
    // In "a < b <size=70>" this skips the stray bracket and finds "<size=70>". It cannot land
    // before start, as a '<' from there on precedes close.
    const std::size_t open = text.rfind('<', close);
    return text.substr(open, close + 1 - open);
}
}

void ParseRichText(std::string_view text, std::vector<TextSpan>& spans)
{
    TagStack<Color> colors{"<color=", "</color>", Color::Parse};
    TagStack<float> sizes{"<size=", "</size>", ParseFontSize};
    spans.clear();
    std::size_t spanStart = 0;
    const auto spanUpTo = [&](std::size_t end) {
        return TextSpan{text.substr(spanStart, end - spanStart), false, colors.Innermost(), sizes.Innermost()};
    };

    for (std::string_view tag = FindTag(text, 0); !tag.empty();)
    {
        const auto tagStart = static_cast<std::size_t>(tag.data() - text.data());
        // Taken before Apply changes the stacks: in "a<size=70>b" the "a" must keep the old size.
        const TextSpan before = spanUpTo(tagStart);
        const std::optional<std::string_view> sprite = ParseSpriteName(tag);
        if (sprite || colors.Apply(tag) || sizes.Apply(tag))
        {
            spans.push_back(before);
            // Moves on for understood tags alone, so an unknown one becomes part of the span
            // around it.
            spanStart = tagStart + tag.size();
        }
        // A sprite follows the open size but takes no tint from an open colour.
        if (sprite)
            spans.push_back({*sprite, true, std::nullopt, sizes.Innermost()});
        tag = FindTag(text, tagStart + tag.size());
    }
    spans.push_back(spanUpTo(text.size()));

    // Neighbouring tags leave empty spans between them, and a sprite tag may have an empty name.
    std::erase_if(spans, [](const TextSpan& span) { return span.Text.empty(); });
}
}
