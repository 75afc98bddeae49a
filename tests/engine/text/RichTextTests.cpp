/*
 * Tests how tagged text is cut into spans, each with its own text, colour and size. Tags that
 * cannot be understood have to stay in the text unchanged.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Vasker::Engine
{
namespace
{
using Spans = std::vector<TextSpan>;

Spans Parsed(std::string_view text)
{
    // The list starts out filled, so a parser that appended without clearing would fail here.
    Spans spans{{"left over"}};
    ParseRichText(text, spans);
    return spans;
}

TEST(RichTextTest, TagsNestOverlapAndNeedNotBeClosed)
{
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};

    // A closing tag restores what was in force before its opening one: e is red again after blue.
    // Colour and size are tracked apart, so f keeps 70 after both colours have ended.
    EXPECT_EQ(Parsed("a<color=#FF0000>b<size=70>c<color=blue>d</color>e</color>f</size>g<size=12.5>h"),
              (Spans{{"a"},
                     {"b", false, red},
                     {"c", false, red, 70},
                     {"d", false, blue, 70},
                     {"e", false, red, 70},
                     {"f", false, {}, 70},
                     {"g"},
                     {"h", false, {}, 12.5f}}));
}

TEST(RichTextTest, ASpriteTakesTheSizeAroundItButNotTheColour)
{
    // The span's text is the sprite's name, and a lone "<" does not start a tag.
    EXPECT_EQ(Parsed(R"(1 < 2<color=red><size=9><sprite="coins" name="coin-not-active">)"),
              (Spans{{"1 < 2"}, {"coin-not-active", true, {}, 9}}));
}

TEST(RichTextTest, UnknownAndMalformedTagsStayText)
{
    // Each must come back as a single span, including closing tags with nothing open and sizes
    // that are zero, negative or not usable numbers.
    for (const std::string_view text :
         {"<b>bold</b>", "a < b > c", "> <", "<>", "<color=#12345>", "<color=>", "<color=red", "</color>", "</size>",
          "<size=>", "<size=0>", "<size=-3>", "<size=nan>", "<size=1e30>", "<size=70%>", "<sprite=3>", R"(<sprite=">)",
          R"(<sprite="coin">)", R"(<sprite="coin" name=">)"})
    {
        EXPECT_EQ(Parsed(text), Spans{{text}}) << text;
    }
}
}
}
