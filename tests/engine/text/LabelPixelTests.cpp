/*
 * Draws labels and measures the pixels that come out: placement, wrapping, inline sprites,
 * outlines, edge softness and mirroring. A test shows a text, captures the screen and looks for
 * the bounds of a colour, so parts that must be told apart are given different colours. The canvas
 * draws two units to a pixel, which is why expected values are half of those in the markup.
 */
#include "engine/text/Label.h"
#include "support/PixelTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
constexpr std::string_view Coin = R"(<sprite="coin" name="coin">)";

class LabelPixelTest : public PixelTest
{
protected:
    /// Replaces the label. On the screen its rectangle reaches from (70, 280) to (470, 680).
    Ref<Label> Show(std::string_view text, std::string_view attributes = "")
    {
        // The old canvas has to go at once, or the next capture would contain both labels.
        if (_canvas)
            _canvas->DestroyImmediate();
        _canvas = Build(fmt::format(R"(<Node><Canvas/><Node name="Bubble" size="800 800">
            <Node inset="0"><Label fontSize="200" {}/></Node></Node></Node>)",
                                    attributes));
        const Ref<Label> label = _canvas->GetComponentInChildren<Label>();
        // Set from code, the text may contain tags and quotes without being escaped for the
        // markup.
        label->SetText(text);
        return label;
    }

    Rect Ink(std::string_view color = "white") const { return Capture().BoundsOf(color); }

private:
    Ref<Node> _canvas;
};

TEST_F(LabelPixelTest, AlignsInsideItsMargins)
{
    // In pixels: an H is 70 high, with 30 of its line above it, 25 below and about 8 on either side.
    const auto label = Show("H", R"(margins="20 40 60 80" alignment="Left" verticalAlignment="Top")");
    // Margins are given as left, bottom, right, top and halved into pixels: 20 becomes the 10
    // here, and 80 becomes the 40 below the upper edge.
    EXPECT_NEAR(Ink().Min.x, 70 + 10 + 8, 2);
    EXPECT_NEAR(Ink().Max.y, 680 - 40 - 30, 1);
    EXPECT_NEAR(Ink().Height(), 70, 2);

    label->SetAlignment(TextAlignment::Right, VerticalTextAlignment::Bottom);
    EXPECT_NEAR(Ink().Max.x, 470 - 30 - 8, 2);
    EXPECT_NEAR(Ink().Min.y, 280 + 20 + 25, 1);

    label->SetAlignment(TextAlignment::Center, VerticalTextAlignment::Middle);
    // The margins leave x from 80 to 440 and y from 300 to 640, so the middle is (260, 470) and
    // not the centre of the rectangle.
    EXPECT_NEAR(Ink().Center().x, 260, 1);
    EXPECT_NEAR(Ink().Center().y, 470, 3);
}

TEST_F(LabelPixelTest, WrappedLinesAreCentredEachInTheColourAndSizeOfItsTags)
{
    Show("HHHHH <color=#F5EE7D><size=100>HHH</size></color>");
    const Rect first = Ink();
    const Rect second = Ink("#F5EE7D");

    EXPECT_NEAR(first.Center().x, 270, 1);
    EXPECT_NEAR(second.Center().x, 270, 1);
    EXPECT_NEAR(second.Height(), 35, 1);
    // The baselines are 75 apart: 25 below the first one, then 15 of space and 35 of letter at
    // half size above the second.
    EXPECT_NEAR(first.Min.y - second.Min.y, 25 + 50, 1);
}

TEST_F(LabelPixelTest, ASpriteStandsInTheLineUntintedUntilItIsReleased)
{
    AddSolidSprite("coin", "#ffcc00", {30, 20});
    const auto label = Show(fmt::format(R"({}<sprite="x" name="unknown">H)", Coin), R"(sprites="coin" color="blue")");
    const Rect coin = Ink("#ffcc00");
    const Rect letter = Ink("blue");

    // The sprite is as high as the font size, 200 units or 100 pixels, and keeps its 30 to 20
    // proportions, hence 150 wide.
    EXPECT_EQ(coin.Size(), Vector2(150, 100));
    EXPECT_NEAR(coin.Center().y, letter.Center().y, 1);
    // Only the usual gap beside an H is left, so the unknown sprite takes no room.
    EXPECT_NEAR(letter.Min.x - coin.Max.x, 8, 2);

    label->SetAlpha(0.5f);
    // Half of #ffcc00 over black. Alpha applies to the sprite, though the label's blue does not.
    EXPECT_EQ(Ink("#806600"), coin);

    ReleaseAsset(Sprite::Kind, "coin");
    EXPECT_THAT(Capture().At(Vector2Int{coin.Center()}), IsColor("black"));
    label->SetAlpha(1);
    // The letter has not moved, so the released sprite still keeps its room in the line.
    EXPECT_EQ(Ink("blue"), letter);
}

TEST_F(LabelPixelTest, AnOutlineSurroundsTheGlyphsAndCoversNone)
{
    Show("Wry");
    const Picture plain = Capture();
    const Rect ink = plain.BoundsOf("white");
    Show("Wry", R"(outlineColor="red" outlineWidth="0.15")");
    const Picture outlined = Capture();

    // The outline is 0.15 of the font size, 30 units or 15 pixels, and is added on both sides.
    EXPECT_NEAR(outlined.BoundsOf("red").Width(), ink.Width() + 30, 2);
    EXPECT_NEAR(outlined.BoundsOf("red").Height(), ink.Height() + 30, 2);
    for (Vector2Int pixel{ink.Min}; pixel.y < ink.Max.y; ++pixel.y)
    {
        for (pixel.x = ink.Min.x; pixel.x < ink.Max.x; ++pixel.x)
            ASSERT_NEAR(outlined.At(pixel).G, plain.At(pixel).G, 1);
    }
}

TEST_F(LabelPixelTest, EdgesAreAboutOnePixelSoftAtAnyScale)
{
    const auto label = Show("O");
    for (const float scale : {0.17f, 1.0f, 4.0f})
    {
        label->Transform().SetLocalScale(scale);
        const Picture picture = Capture();
        int soft = 0;
        int solid = 0;
        // Each of these rows crosses four edges.
        for (const int y : {477, 479, 481})
        {
            for (int x = 0; x < 540; ++x)
            {
                const int light = picture.At({x, y}).G;
                soft += light > 10 && light < 245;
                solid += light >= 245;
            }
        }
        // Three rows with four edges make twelve crossings, so 18 soft pixels allow one and a half
        // for each.
        EXPECT_THAT(soft, testing::AllOf(testing::Ge(4), testing::Le(18))) << scale;
        EXPECT_GE(solid, 4) << scale;
    }
}

TEST_F(LabelPixelTest, MirroredInAMirroredParentItReadsNormally)
{
    const auto label = Show("<color=red>H</color>H");
    const Rect normal = Ink("red");

    label->Transform().Parent()->SetLocalScale({-1, 1, 1});
    // An H looks the same mirrored, so the colour tells the order: the red one has moved to the
    // right of the centre at 270.
    EXPECT_GT(Ink("red").Min.x, 270);
    label->Transform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Ink("red"), normal);
}
}
}
