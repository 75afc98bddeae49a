/*
 * Packs sprites into atlas pages, loads them through templates and checks the captured pictures,
 * the draw calls and the bytes kept. The first tests draw three overlapping squares, and look at
 * how pages are shared, released and loaded without the levels that a small screen does not show.
 * The others draw one picture whose page is unpacked in bands, with pages kept in blocks and with
 * a display that refuses them. Pixel positions follow from the camera, whose orthographicSize is
 * half the height of the view in units.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "support/ContentTest.h"

namespace Vasker::Engine
{
namespace
{
/// Three squares from three bundles, each half over the last.
class PageTest : public ContentTest
{
protected:
    PageTest()
    {
        Write("manifest.xml",
              R"(<Manifest><Folder path="*" bundle="{1}" stacked="true" closestView="400"/></Manifest>)");
        Write("a/red.svg", Square("#f00", 100));
        Write("b/green.svg", Square("#0f0", 103));
        Write("c/blue.svg", R"(<svg viewBox="0 0 100 100"><path fill="#00f" d="M0 0h100v100H0z"/>
                               <path stroke="#fff" d="M60 0l30 100"/></svg>)");
        Write("a/Row.xml", R"(<Node><Camera orthographicSize="2"/>
            <Node position="-1 0.5"><SpriteRenderer sprite="red"/></Node>
            <Node position="-0.5 0.5"><SpriteRenderer sprite="green"/></Node>
            <Node position="0 0.5"><SpriteRenderer sprite="blue"/></Node></Node>)");
        Device.Display().Resize({400, 400});
        RunPack();
    }

    Picture Show(bool skipsUnseenLevels)
    {
        // The old template is let go before the engine that loaded it is replaced, and the setting
        // is in place before the new one loads anything.
        Row = {};
        Content.SkipsUnseenLevels = skipsUnseenLevels;
        Restart();
        Row = LoadNow<Template>("Row");
        TheEngine->Scenes().Active().Instantiate(Row.Result()->Root());
        return Capture();
    }

    Operation<Ref<Template>> Row;
};

TEST_F(PageTest, PagesThatAreLoadedTogetherAreDrawnInOneCallAndGoWithTheLastOfThem)
{
    const Picture picture = Show(false);

    EXPECT_EQ(Rendering().Stats().DrawCalls, 1);
    // Four units span 400 pixels, so the squares begin at x 100, 150 and 200, and each point is 25
    // pixels into its square, where the next one does not reach yet. The last two also show that
    // the later square is drawn on top.
    EXPECT_THAT(picture.At({125, 200}), IsColor("#f00"));
    EXPECT_THAT(picture.At({175, 200}), IsColor("#0f0"));
    EXPECT_THAT(picture.At({225, 200}), IsColor("#00f"));

    // Taken while Row still holds everything, so the green is not unloaded in between, and is the
    // last one held once Row is released.
    const auto green = LoadNow<Sprite>("green");
    Row.Release();
    EXPECT_GT(Assets().ResidentBytes(), 0);
    green.Release();
    EXPECT_EQ(Assets().ResidentBytes(), 0);
    EXPECT_EQ(LoadNow<Sprite>("green").Result()->Atlas()->Size(), (Vector2Int{2048, 224}));
}

TEST_F(PageTest, LevelsThatWouldNotBeDrawnAreLeftOutUntilTheScreenGrows)
{
    const Picture small = Show(false);
    const std::size_t allBytes = Assets().ResidentBytes();
    Device.Display().Resize({800, 800});
    const Picture large = Show(false);

    Device.Display().Resize({400, 400});
    EXPECT_TRUE(Show(true).Raw().Bytes == small.Raw().Bytes);
    // Each level has a quarter of the texels of the one before. Of four levels, 64 + 16 + 4 + 1 =
    // 85 parts, leaving out the first keeps 21, about a quarter.
    EXPECT_LT(Assets().ResidentBytes(), allBytes / 3);

    // No Show here: the same engine goes on, and has two frames to bring in what it left out.
    Device.Display().Resize({800, 800});
    RunFrames(2);
    EXPECT_TRUE(Capture().Raw().Bytes == large.Raw().Bytes);
}
}
}

namespace Vasker::Engine
{
namespace
{
/// A picture whose atlas page is unpacked in bands: stripes of four colours, 300 rows each, from the top, with a small
/// hole that keeps its alpha. It is 24 units square.
class TallPageTest : public ContentTest
{
protected:
    static constexpr std::array<std::string_view, 4> Colors{"#f00", "#0f0", "#00f", "#ff0"};

    TallPageTest()
    {
        std::string stripes = R"(<path fill="#f00" fill-rule="evenodd" d="M0 0h2400v300H0z M2300 100h50v50h-50z"/>)";
        for (int stripe = 1; stripe < 8; ++stripe)
        {
            stripes +=
                fmt::format(R"(<path fill="{}" d="M0 {}h2400v300H0z"/>)", Colors[stripe % Colors.size()], 300 * stripe);
        }
        Write("manifest.xml", R"(<Manifest><Folder path="*" bundle="tall" stacked="true" pivot="center"/></Manifest>)");
        Write("a/tall.svg", R"(<svg viewBox="0 0 2400 2400" data-density="1">)" + stripes + "</svg>");
        // All of it, from a level where each screen pixel spans several texels; and rows 1496 to 1896 at full detail.
        Write("a/Whole.xml",
              R"(<Node><Camera orthographicSize="12"/><Node><SpriteRenderer sprite="tall"/></Node></Node>)");
        // A unit is 100 rows, and here also 100 pixels. The picture's centre, row 1200, is 4.96
        // units above the camera, so row 1200 + 496 = 1696 is in the middle of the screen, with
        // 200 rows to each side.
        Write(
            "a/Close.xml",
            R"(<Node><Camera orthographicSize="2"/><Node position="0 4.96"><SpriteRenderer sprite="tall"/></Node></Node>)");
        Device.Display().Resize({400, 400});
        PackAndRestart();
    }

    Picture Show(const std::string& name)
    {
        const auto view = LoadNow<Template>(name);
        const Ref<Node> shown = TheEngine->Scenes().Active().Instantiate(view.Result()->Root());
        const Picture picture = Capture();
        shown->Destroy();
        RunFrames(1);
        return picture;
    }
};

TEST_F(TallPageTest, APageUnpackedInBandsDrawsEachRowWhereItBelongsAtEveryLevel)
{
    const Vector2Int page = LoadNow<Sprite>("tall").Result()->Atlas()->Size();
    ASSERT_EQ(LoadNow<Sprite>("tall").Result()->Atlas()->Format(), PixelFormat::Blocks);
    ASSERT_GT(page.x * page.y, 4 << 20) << "more than one band";

    // Pictures count their rows from the bottom.
    const Picture whole = Show("Whole");
    for (int stripe = 0; stripe < 8; ++stripe)
        EXPECT_THAT(whole.At({200, 399 - (25 + 50 * stripe)}), IsColor(Colors[stripe % 4])) << "stripe " << stripe;

    // Rows 1680 and 1700 lie on either side of where the second band begins, and 1790 and 1810 on
    // either side of the stripes' edge at 1800: 1790 / 300 % 4 = 1 is green, 1810 / 300 % 4 = 2 is
    // blue.
    const Picture close = Show("Close");
    // The second band begins near row 1692, on a row of blocks of each level.
    for (const int row : {1520, 1680, 1700, 1790, 1810, 1880})
        EXPECT_THAT(close.At({200, 399 - (200 + row - 1696)}), IsColor(Colors[row / 300 % 4])) << "row " << row;
}

TEST_F(TallPageTest, WhereGlCannotKeepBlocksPagesComeUnpackedAndLookTheSame)
{
    // The texture is held on its own, to be asked about its coverage after the engine has been
    // restarted.
    const std::shared_ptr<Texture> inBlocks = LoadNow<Sprite>("tall").Result()->Atlas();
    const Picture whole = Show("Whole");
    const Picture close = Show("Close");

    Device.Display().RefuseBlocks();
    Restart();
    const auto tall = LoadNow<Sprite>("tall");
    const std::shared_ptr<Texture> unpacked = tall.Result()->Atlas();
    ASSERT_EQ(unpacked->Format(), PixelFormat::Rgba);
    ASSERT_EQ(unpacked->Size(), inBlocks->Size());
    // With one level skipped, both sides are halved and three of the four levels remain.
    const Pixels loaded{.Size = unpacked->Size() / (1 << unpacked->SkippedLevels()),
                        .Levels = 4 - unpacked->SkippedLevels()};
    EXPECT_EQ(Assets().ResidentBytes(), loaded.TotalBytes());

    int covered = 0;
    for (int y = 0; y < 256; ++y)
    {
        for (int x = 0; x < 256; ++x)
        {
            const Vector2 uv = (Vector2{x, y} + 0.5f) / 256.0f;
            ASSERT_EQ(unpacked->Covers(uv), inBlocks->Covers(uv)) << x << " " << y;
            covered += unpacked->Covers(uv);
        }
    }
    EXPECT_LT(covered, 256 * 256) << "the hole is clear";

    for (const auto& [name, picture] : {std::pair{"Whole", &whole}, {"Close", &close}})
    {
        // GL may round the steps between a block's ends the other way.
        const Pixels drawn = Show(name).Raw();
        // The worst byte counts, not the mean, so a single wrong pixel is enough to fail.
        int most = 0;
        for (std::size_t byte = 0; byte < drawn.Bytes.size(); ++byte)
            most = std::max(most, std::abs(drawn.Bytes[byte] - picture->Raw().Bytes[byte]));
        EXPECT_LE(most, 4) << name;
    }
}
}
}
