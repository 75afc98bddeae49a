/*
 * Tests what a label computes without looking at pixels: line breaks, preferred sizes, shrinking
 * to fit, glyph fallback, shared textures and allocations. Expected sizes are mostly derived from
 * the width of a measured word and from the line height, not written as fixed numbers. Make builds
 * a label in a box of a given size, while Wrapped bypasses the component and runs shaping and
 * layout directly.
 */
#include "engine/text/Label.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/TestFont.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
/// Of the game's font at size 40.
constexpr float LineHeight = 50;

class LabelTest : public EngineTest
{
protected:
    Ref<Label> Make(std::string_view text, Vector2 size = {1000, 1000}, std::string_view attributes = "")
    {
        const auto xml = fmt::format(R"(<Node size="{} {}"><Label {}/></Node>)", size.x, size.y, attributes);
        const Ref<Label> label = Build(xml)->GetComponent<Label>();
        // The text is set after building, so tags and odd bytes never pass through the markup
        // parser.
        label->SetText(text);
        return label;
    }

    float WidthOf(std::string_view text) { return Make(text)->PreferredWidth(); }

    /// The lines of ASCII text in a box as wide as `widest` is.
    std::vector<std::string> Wrapped(std::string_view text, std::string_view widest)
    {
        const auto font = MakeTestFont();
        ShapedText shaped;
        shaped.Reset(font->Metrics(), 40);
        shaped.AppendText({text}, *font);
        TextLayout layout;
        // Shaping at 40 matches the default font size of the labels that WidthOf measures;
        // otherwise the box would not be as wide as the given text.
        layout.Arrange(shaped, {}, {{}, {WidthOf(widest), 1000}}, 1);

        std::vector<std::string> lines;
        for (const auto& [line, origin] : layout.Lines())
            lines.emplace_back(text.substr(line.First, line.End - line.First));
        return lines;
    }
};

TEST_F(LabelTest, LinesBreakAtSpacesAndHyphensAndInsideAWordOnlyWhenTheyMust)
{
    using testing::ElementsAre;
    // Trailing spaces stay on their line and do not count towards its width, though with them it
    // is wider than the box.
    EXPECT_THAT(Wrapped("one two   one two", "one two"), ElementsAre("one two   ", "one two"));
    EXPECT_THAT(Wrapped("a well-worn hat", "a well-wo"), ElementsAre("a well-", "worn hat"));
    // A hyphen that begins a word is no place to break, so the minus sign stays with its number.
    EXPECT_THAT(Wrapped("at -500", "at -50"), ElementsAre("at ", "-500"));
    EXPECT_THAT(Wrapped("a mmmmmmm", "mmm"), ElementsAre("a ", "mmm", "mmm", "m"));
    // A line break belongs to the line it ends, and one at the very end opens another, empty line.
    EXPECT_THAT(Wrapped("a\n\nb\n", "mmm"), ElementsAre("a\n", "\n", "b\n", ""));
    // Even with no width at all a line takes one character, so the layout always moves on.
    EXPECT_THAT(Wrapped("ab", ""), ElementsAre("a", "b"));
}

TEST_F(LabelTest, PreferredSizeFollowsLinesSizesSpacingAndMargins)
{
    const float word = WidthOf("lantern");
    // The margins take 10 + 20 of the width, leaving exactly one word to a line.
    const auto label = Make("lantern lantern", {word + 30, 10}, R"(margins="10 1 20 2" lineSpacing="0.8")");

    EXPECT_GT(label->PreferredWidth(), 2 * word);
    EXPECT_FLOAT_EQ(*label->Measure(Axis::Horizontal).Preferred, label->PreferredWidth() + 30);
    // The second line adds only 0.8 of a line height, so two lines make 50 + 40, and the margins
    // of 1 and 2 add 3.
    EXPECT_FLOAT_EQ(*label->Measure(Axis::Vertical).Preferred, 1.8f * LineHeight + 3);

    label->SetWrap(false);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), LineHeight);

    EXPECT_FLOAT_EQ(Make("<size=80>lantern</size>\nfair")->PreferredWidth(), 2 * word);
    // A line is as high as its own text size calls for: 100 for the one at 80 and 50 for the plain
    // one.
    EXPECT_FLOAT_EQ(Make("<size=80>lantern</size>\nfair")->PreferredHeight(), 3 * LineHeight);
    EXPECT_EQ(Make("")->PreferredWidth(), 0);
    EXPECT_EQ(Make("")->PreferredHeight(), 0);
    // With rich text off the tag is shown as it stands, which makes twelve characters instead of
    // one.
    EXPECT_GT(Make("<color=red>a", {}, R"(richText="false")")->PreferredWidth(), 5 * WidthOf("a"));
}

TEST_F(LabelTest, ABubbleGrowsWithItsText)
{
    const auto bubble = Build(R"(<Node size="200 10"><Label/><ContentSizeFitter fitHeight="true"/></Node>)");
    RunFrames();

    bubble->GetComponent<Label>()->SetText("lantern lantern lantern");
    RunFrames();
    // At 200 wide each word has a line to itself; at 300, two of them share one.
    EXPECT_FLOAT_EQ(bubble->Rectangle()->Size().y, 3 * LineHeight);

    bubble->Rectangle()->SetSize({300, 3 * LineHeight});
    RunFrames();
    EXPECT_FLOAT_EQ(bubble->Rectangle()->Size().y, 2 * LineHeight);
}

TEST_F(LabelTest, ShrinksNoFurtherThanItMustAndNeverBelowItsMinimum)
{
    const float word = WidthOf("lantern");
    const auto fitted = [this](std::string_view text, Vector2 size) {
        return Make(text, size, R"(minFontSize="20")")->FittedFontSize();
    };

    EXPECT_EQ(fitted("lantern lantern", {word, 2 * LineHeight}), 40);
    // Two lines have 75 to fit into, so each may be 37.5 high, which is size 30.
    EXPECT_NEAR(fitted("lantern lantern", {word, 1.5f * LineHeight}), 30, 0.1f);
    EXPECT_NEAR(fitted("lantern", {word * 0.6f, 1000}), 24, 0.1f) << "shrinking comes before breaking a word";
    // Nothing fits into an empty box, so the minimum is the answer, even though the text then
    // overflows.
    EXPECT_EQ(fitted("lantern", {0, 0}), 20);
    // Without minFontSize a label does not shrink at all.
    EXPECT_EQ(Make("lantern", {10, 10})->FittedFontSize(), 40);

    const auto label = Make("lantern", {word / 2, 1000}, R"(minFontSize="20")");
    EXPECT_NEAR(label->FittedFontSize(), 20, 0.1f);
    label->Rectangle().SetSize({word, 1000});
    // Fitting starts again from the full size, so a label that had shrunk grows back when given
    // room.
    EXPECT_EQ(label->FittedFontSize(), 40);
}

TEST_F(LabelTest, InvalidBytesAndMissingCharactersShowAsUnknownGlyphs)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the text after the embedded zero, where a plain literal would end. Each
    // text gives two quads: a broken byte or a missing character becomes one unknown glyph, and
    // control characters draw nothing.
    for (const std::string_view text : {"a\xFF"sv, "a\xE2"sv, "\x80z"sv, "a猫"sv, "a🦊"sv, "a\0\t\rb"sv})
        EXPECT_EQ(Make(text)->CurrentMesh().Quads().size(), 2u) << text;
}

TEST_F(LabelTest, AllLabelsOfAFontShareATexture)
{
    const Mesh& first = Make("Market <color=red>Lane")->CurrentMesh();
    const Mesh& second = Make("∞ 3/12", {50, 50}, R"(fontSize="90" color="#4a3326")")->CurrentMesh();

    // A change of colour does not split the mesh, so two colours still make one part.
    ASSERT_EQ(first.Parts().size(), 1u);
    ASSERT_EQ(second.Parts().size(), 1u);
    EXPECT_EQ(first.Parts()[0].Sheet, second.Parts()[0].Sheet);
}

TEST_F(LabelTest, FadingAndCountingAllocateNothingOnceTheGlyphsAreKnown)
{
    const auto label = Make("Found so far: 0123456789", {300, 60}, R"(minFontSize="20" outlineWidth="0.1")");
    const auto show = [&](std::string_view text, float alpha) {
        label->SetText(text);
        label->SetAlpha(alpha);
        label->Measure(Axis::Vertical);
        label->CurrentMesh();
        RunFrames();
    };
    // The first round may allocate. It brings in all ten digits, so the texts below need no new
    // glyph.
    show(label->Text(), 1);

    EXPECT_EQ(AllocationsOf([&] { show("Found so far: 0123456789", 0.5f); }), 0);
    EXPECT_EQ(AllocationsOf([&] { show("Found so far: 98", 1); }), 0);
}

TEST_F(LabelTest, WithoutAFontItIsEmpty)
{
    const auto label = Make("Alice");
    ReleaseAsset(Font::Kind, "Default");
    EXPECT_TRUE(label->CurrentMesh().Quads().empty());
    EXPECT_EQ(label->PreferredWidth(), 0);
}
}
}
