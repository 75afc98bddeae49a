/*
 * Writes SVG and XML files as content, packs them, restarts the engine on the result and checks
 * the sprites by their layout, by the atlas page they share or by the pixels of a rendered frame.
 * Everything must be written before the pack, and sprites are loaded only after it. The last test
 * needs no content: it hands path data straight to the function that looks for faults.
 */
#include "pack/art/PathData.h"
#include "support/ContentTest.h"

namespace Vasker::Engine
{
namespace
{
class ArtTest : public ContentTest
{
protected:
    /// Opens a scene that shows each sprite that large, side by side from the middle of the screen to the right.
    Picture Show(const std::vector<std::string>& sprites, int pixels)
    {
        std::string images;
        for (std::size_t index = 0; index < sprites.size(); ++index)
        {
            // A pixel of the screen is two canvas units, so sizes and positions are doubled. With
            // 40 pixels, the second sprite starts at 80 units and covers pixels 40 to 80 from the
            // middle.
            images += fmt::format(R"(<Node size="{0} {0}" pivot="0 0" position="{1} 0"><Image sprite="{2}"/></Node>)",
                                  2 * pixels, 2 * pixels * index, sprites[index]);
        }
        Write("scenes/Show.xml", "<Scene><Node><Canvas/>" + images + "</Node></Scene>");
        PackAndRestart();
        Assets().OpenScene("Show");
        RunFrames();
        return Capture();
    }

    const Vector2Int Middle{270, 480};
};

TEST_F(ArtTest, ASpriteIsMeasuredFromItsBoxOrItsInkAndStandsOnItsOrigin)
{
    // Without a viewBox the ink decides. Half the stroke lies outside the rectangle, so the ink
    // runs from -25 to 45 and from -105 to -5. At 100 to a unit and two texels to each of them,
    // the left edge is -0.25 less 0.005, and the width 70 * 2 + 2 = 142 texels.
    Write("game/post.svg",
          R"(<svg><rect x="-20" y="-100" width="60" height="90" stroke="red" stroke-width="10"/></svg>)");
    Write("game/panel.svg", R"(<svg viewBox="0 0 100 50" data-border="1 2 3 4" data-density="0.5" data-pivot="center">
                                 <rect width="100" height="50"/></svg>)");
    PackAndRestart();
    const auto post = LoadNow<Sprite>("post");
    const auto panel = LoadNow<Sprite>("panel");

    // The ink, and one texel around it.
    const Rect bounds = post.Result()->Bounds();
    EXPECT_NEAR(bounds.Min.x, -0.255, 1e-4);
    EXPECT_NEAR(bounds.Min.y, 0.045, 1e-4);
    EXPECT_NEAR(bounds.Max.x, 0.455, 1e-4);
    EXPECT_NEAR(bounds.Max.y, 1.055, 1e-4);
    EXPECT_EQ(post.Result()->Layout().Region.Size, (Vector2Int{142, 202}));
    // The clear margin around the ink is enough to make the sprite not opaque.
    EXPECT_FALSE(post.Result()->Layout().IsOpaque);

    const SpriteLayout& layout = panel.Result()->Layout();
    EXPECT_EQ(panel.Result()->Bounds(), (Rect{{-0.5f, -0.25f}, {0.5f, 0.25f}}));
    // A density of 0.5 halves 100 by 50, while the border and the bounds keep to the numbers of
    // the drawing.
    EXPECT_EQ(layout.Region.Size, (Vector2Int{50, 25}));
    EXPECT_EQ(layout.Border, (Vector4{1, 2, 3, 4}));
    EXPECT_TRUE(layout.IsOpaque);
}

TEST_F(ArtTest, ASheetSharesDefinitionsAndStylesAndRecoloursThem)
{
    Write("style.css", ".roof { fill: #00ff00 }");
    // The wall takes its colour from whichever use draws it, the roof from the style sheet.
    // "first" is moved 500 away and "faint" is made from it, yet both must appear in the box.
    Write("game/houses.svg", R"svg(<svg data-box="0 -40 40 40">
        <defs>
          <path id="wall" d="M0-20h40v20H0z" fill="currentColor"/>
          <g id="house"><use href="#wall"/><path class="roof" d="M0-40h40v20H0z"/></g>
        </defs>
        <use data-sprite="red" id="first" href="#house" color="#ff0000" transform="translate(500)"/>
        <use data-sprite="blue" href="#house" color="#0000ff"/>
        <use data-sprite="faint" href="#first" opacity="0.5"/>
    </svg>)svg");

    const Picture picture = Show({"red", "blue", "faint"}, 40);

    // Heights count upwards in the picture: the wall is the lower half of a house and the roof the
    // upper.
    EXPECT_THAT(picture.At(Middle + Vector2Int{20, 10}), IsColor("#ff0000"));
    EXPECT_THAT(picture.At(Middle + Vector2Int{20, 30}), IsColor("#00ff00"));
    EXPECT_THAT(picture.At(Middle + Vector2Int{60, 10}), IsColor("#0000ff"));
    // Half of red over black.
    EXPECT_THAT(picture.At(Middle + Vector2Int{100, 10}), IsColor("#800000"));
}

TEST_F(ArtTest, TextAndTheSpreadOfABlurCountAsInk)
{
    // The filter region is given in parts of the circle's box and reaches 40 beyond each side. The
    // default of a tenth would cut the blur off.
    Write("game/signs.svg", R"svg(<svg>
        <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="5"/></filter>
        <circle data-sprite="glow" r="10" filter="url(#soft)"/>
        <text data-sprite="word" font-family="Quicksand" font-size="40">Bakery</text>
    </svg>)svg");
    PackAndRestart();

    // The circle alone is 20 across, so more than 36 needs the blur to be measured as well.
    EXPECT_GT(LoadNow<Sprite>("glow").Result()->Size().x, 36);
    EXPECT_NEAR(LoadNow<Sprite>("word").Result()->Size().x, 125, 20);
}

TEST_F(ArtTest, NeighboursOnAPageNeverBleedHoweverSmallTheyAreDrawn)
{
    const std::vector<std::string> colors{"ff0000", "00ff00", "0000ff", "ffffff"};
    for (const std::string& color : colors)
        Write("game/" + color + ".svg", Square("#" + color, 51));

    // At 3 pixels a square of 51 shrinks 17 times, which is where colours of neighbours would mix
    // first.
    for (const int pixels : {3, 12, 60})
    {
        const Picture picture = Show(colors, pixels);
        for (int index = 0; index < std::ssize(colors); ++index)
        {
            // Finds the sprite by its colour, so an edge blended with a neighbour would show as a
            // wrong size.
            const Rect drawn = picture.BoundsOf("#" + colors[index]);
            EXPECT_EQ(drawn.Size(), Vector2(pixels)) << colors[index];
            // Max lies just past the last pixel, hence the step back.
            for (const Vector2& corner : {drawn.Min, drawn.Max - 1.0f})
                EXPECT_THAT(picture.At(corner), IsColor("#" + colors[index], 0));
        }
    }
}

TEST_F(ArtTest, SmallSpritesSharePagesAndALargeOneHasItsOwn)
{
    for (int number = 0; number < 5; ++number)
        Write(fmt::format("game/tile{}.svg", number), Square("red", 500));
    Write("game/ground.svg", R"(<svg viewBox="0 0 3000 100" data-density="1"><circle r="50"/></svg>)");
    PackAndRestart();
    const auto sprites = Assets().LoadAll<Sprite>("Game");
    sprites.WaitForCompletion();

    std::map<const Texture*, int> spritesByPage;
    for (const Ref<Sprite>& sprite : sprites.Result())
        ++spritesByPage[sprite->Atlas().get()];

    using testing::_;
    using testing::Pair;
    // Four tiles fill one page and the fifth starts another. Pages are keyed by address, so their
    // order means nothing.
    EXPECT_THAT(spritesByPage, testing::UnorderedElementsAre(Pair(_, 4), Pair(_, 1), Pair(_, 1)));
    // Both sides go up to a multiple of 32, which can be halved three times and still hold whole
    // blocks of 4.
    EXPECT_EQ(sprites.Result().front()->Atlas()->Size(), (Vector2Int{3008, 128})) << "whole blocks at every level";
}

TEST_F(ArtTest, APageGathersWhatTheSameTemplatesShowWhateverTheOrderOfTheFiles)
{
    // Four tiles fill a page. The files take turns between the two rooms.
    std::map<std::string, std::string> props{{"A", ""}, {"B", ""}};
    // Taken in file order, each page would hold two tiles of either room, and each room would need
    // two pages.
    for (int number = 0; number < 4; ++number)
    {
        for (auto& [room, nodes] : props)
        {
            const std::string sprite = fmt::format("tile{}_{}", number, room);
            Write(fmt::format("props/{}.svg", sprite), Square("red", 500));
            nodes += fmt::format(R"(<Node name="{0}"><SpriteRenderer sprite="{0}"/></Node>)", sprite);
        }
    }
    for (const auto& [room, nodes] : props)
        Write(fmt::format("rooms/{}.xml", room), fmt::format(R"(<Node name="{}">{}</Node>)", room, nodes));
    PackAndRestart();

    // Keeps the sprites loaded, so that no page can be freed and its address taken by another
    // while they are compared.
    std::vector<Operation<Ref<Sprite>>> held;
    std::map<std::string, std::set<const Texture*>> pagesOf;
    for (int number = 0; number < 4; ++number)
    {
        for (const std::string room : {"A", "B"})
        {
            held.push_back(LoadNow<Sprite>(fmt::format("tile{}_{}", number, room)));
            pagesOf[room].insert(held.back().Result()->Atlas().get());
        }
    }
    ASSERT_EQ(pagesOf["A"].size(), 1);
    ASSERT_EQ(pagesOf["B"].size(), 1);
    EXPECT_NE(*pagesOf["A"].begin(), *pagesOf["B"].begin());
}

TEST(PathDataTest, AcceptsTerseFormsAndFindsTheFirstFault)
{
    // Signs and dots may separate numbers: "2-2.5.5+1e2" is 2, -2.5, 0.5 and 100. The flags of an
    // arc are one digit each, so "019" is 0, 1 and 9.
    for (const char* sound : {"", " M0,0 1 1L2-2.5.5+1e2z m1 1", "M0 0a5 5 0 019 0Z", "M0 0c1 2 3 4 5 6s1 2 3 4t1 2v3"})
        EXPECT_EQ(Pack::FindPathFault(sound), std::nullopt) << sound;

    // The reported text runs from the start of the faulty command to the end of the data. A path
    // must begin with a move, a line needs pairs, a flag is 0 or 1, and z takes no numbers.
    const std::pair<const char*, const char*> broken[] = {
        {"L1 1", "L1 1"}, {"M0 0l1 2 3z", "l1 2 3z"}, {"M0 0a5 5 0 2 1 9 0", "a5 5 0 2 1 9 0"}, {"M0 0z 4", "4"}};
    for (const auto& [data, fault] : broken)
        EXPECT_EQ(Pack::FindPathFault(data), fault);
}
}
}
