#include "RenderTest.h"
#include "engine/render/Blocks.h"
#include "engine/render/SpriteRenderer.h"

#include <random>

namespace Vasker::Engine
{
namespace
{
/// A picture in blocks of every kind that a block can be: random ends, in either order, and random texels.
Pixels RandomBlocks(PixelFormat format, Vector2Int size, int levels)
{
    Pixels pixels{.Size = size, .Format = format, .Levels = levels};
    std::mt19937 random{static_cast<unsigned>(format)};
    for (std::size_t byte = 0; byte < pixels.TotalBytes(); ++byte)
        pixels.Bytes.push_back(static_cast<std::uint8_t>(random()));
    return pixels;
}

/// Rows of one colour and alpha.
Pixels SolidBlocks(PixelFormat format, Vector2Int size, int levels, Color32 color)
{
    const int wide = (color.R >> 3) << 11 | (color.G >> 2) << 5 | color.B >> 3;
    std::vector<std::uint8_t> block;
    if (format == PixelFormat::Blocks)
        block = {color.A, color.A, 0, 0, 0, 0, 0, 0};
    block.insert(block.end(), {static_cast<std::uint8_t>(wide), static_cast<std::uint8_t>(wide >> 8),
                               static_cast<std::uint8_t>(wide), static_cast<std::uint8_t>(wide >> 8), 0, 0, 0, 0});

    Pixels pixels{.Size = size, .Format = format, .Levels = levels};
    while (pixels.Bytes.size() < pixels.TotalBytes())
        pixels.Bytes.insert(pixels.Bytes.end(), block.begin(), block.end());
    return pixels;
}

int MostDifference(const Pixels& one, const Pixels& other)
{
    int most = 0;
    for (std::size_t byte = 0; byte < one.Bytes.size(); ++byte)
        most = std::max(most, std::abs(one.Bytes[byte] - other.Bytes[byte]));
    return most;
}

class TextureBlocksTest : public RenderTest
{
protected:
    /// Once the screen has been drawn on, the display knows what its GL takes.
    bool GlKeepsBlocks()
    {
        Capture();
        return Device.Display().TakesBlocks();
    }

    /// The picture as it is drawn, up close and far off, over a grey background.
    std::pair<Pixels, Pixels> Draw(std::shared_ptr<Texture> texture)
    {
        const Vector2Int size = texture->Size();
        AddAsset(
            std::make_unique<Sprite>("picture", std::move(texture), SpriteLayout{.Region = {{}, size}, .Size = size}));
        const Ref<Node> shown = Build(R"(<Node scale="4"><SpriteRenderer sprite="picture"/></Node>)");
        Eye->SetClearColor({0.5f, 0.5f, 0.5f});
        Pixels close = Rendering().Capture();
        shown->SetLocalScale(0.25f);
        Pixels far = Rendering().Capture();

        shown->Destroy();
        RunFrames(1);
        ReleaseAsset(AssetKind::Sprite, "picture");
        return {std::move(close), std::move(far)};
    }
};

TEST_F(TextureBlocksTest, APictureInBlocksDrawsAndHitsAsItsRgbaPictureDoes)
{
    if (!GlKeepsBlocks())
        GTEST_SKIP() << "GL cannot keep pictures in blocks";
    for (const PixelFormat format : {PixelFormat::OpaqueBlocks, PixelFormat::Blocks})
    {
        SCOPED_TRACE(static_cast<int>(format));
        const Pixels blocks = RandomBlocks(format, {64, 64}, 3);
        const auto inBlocks = std::make_shared<Texture>(blocks);
        const auto inRgba = std::make_shared<Texture>(Unblock(blocks));

        int covered = 0;
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 64; ++x)
            {
                const Vector2 uv = (Vector2{x, y} + 0.5f) / 64.0f;
                ASSERT_EQ(inBlocks->Covers(uv), inRgba->Covers(uv)) << x << " " << y;
                covered += inBlocks->Covers(uv);
            }
        }
        EXPECT_GT(covered, 64 * 64 / 4) << "some is clear and some opaque";
        EXPECT_LT(covered, 64 * 64);

        const auto [close, far] = Draw(inBlocks);
        const auto [rgbaClose, rgbaFar] = Draw(inRgba);
        // GL may round the steps between a block's ends the other way.
        EXPECT_LE(MostDifference(close, rgbaClose), 4);
        EXPECT_LE(MostDifference(far, rgbaFar), 4);
        EXPECT_GT(MostDifference(close, far), 100) << "something was drawn";
    }
}

TEST_F(TextureBlocksTest, BandsOfBlocksBeginAndEndOnRowsOfBlocksAtEveryLevel)
{
    if (!GlKeepsBlocks())
        GTEST_SKIP() << "GL cannot keep pictures in blocks";
    // Its second level has 32 rows, and so 8 rows of blocks; it may take 4 of them at a time.
    const auto texture = std::make_shared<Texture>(Vector2Int{64, 64}, 2, 0, PixelFormat::OpaqueBlocks);
    const auto band = [](int top, int rows, Color32 color) {
        return Texture::Band{top, SolidBlocks(PixelFormat::OpaqueBlocks, {64, rows}, 2, color)};
    };
    texture->Fill(band(0, 24, {255, 0, 0, 255}));
    texture->Fill(band(24, 40, {0, 0, 255, 255}));

    // Up close a texel is 4 pixels high and the top one ends at 608; far off the second level is drawn, and a pixel
    // there is two of its rows. A band put a row of blocks too high or low at either level would leave a wrong colour.
    const auto [close, far] = Draw(texture);
    for (const auto& [picture, pixel, color] : {std::tuple{&close, 606 - 4 * 22, "red"},
                                                {&close, 606 - 4 * 26, "blue"},
                                                {&far, 485, "red"},
                                                {&far, 483, "red"},
                                                {&far, 480, "blue"}})
    {
        EXPECT_THAT(Picture{*picture}.At({270, pixel}), IsColor(color))
            << (picture == &close ? "close " : "far ") << pixel;
    }

    const Pixels rgba{.Size = {64, 8}, .Levels = 2, .Bytes = std::vector<std::uint8_t>(64 * 8 * 4 * 5 / 4)};
    for (Texture::Band wrong : {band(4, 8, {}), band(8, 4, {}), band(2, 8, {}), Texture::Band{0, rgba}})
        EXPECT_THROW(texture->Fill(std::move(wrong)), std::invalid_argument) << wrong.Top;
    EXPECT_THROW(Texture(Vector2Int{64, 64}, PixelFormat::Blocks), std::invalid_argument) << "changeable";
    EXPECT_THROW(Texture(SolidBlocks(PixelFormat::Blocks, {62, 64}, 1, {})), std::invalid_argument) << "part blocks";
}

// As a picture loaded before the display knew its GL does.
TEST_F(TextureBlocksTest, AGlThatCannotKeepBlocksTakesAPictureInThemUnpacked)
{
    if (GlKeepsBlocks())
        GTEST_SKIP() << "GL keeps pictures in blocks";
    for (const PixelFormat format : {PixelFormat::OpaqueBlocks, PixelFormat::Blocks})
    {
        SCOPED_TRACE(static_cast<int>(format));
        const Pixels blocks = RandomBlocks(format, {64, 64}, 3);
        const auto [close, far] = Draw(std::make_shared<Texture>(blocks));
        const auto [rgbaClose, rgbaFar] = Draw(std::make_shared<Texture>(Unblock(blocks)));
        EXPECT_EQ(close.Bytes, rgbaClose.Bytes);
        EXPECT_EQ(far.Bytes, rgbaFar.Bytes);
    }
}
}
}
