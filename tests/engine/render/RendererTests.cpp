#include "RenderTest.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlPipeline.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <random>

namespace Vasker::Engine
{
namespace
{
using RendererTest = RenderTest;

int CountGlTextures()
{
    int count = 0;
    for (GLuint name = 1; name < 100; ++name)
        count += glIsTexture(name);
    return count;
}

TEST_F(RendererTest, PlacesASpriteByItsRegionPivotTrimAndFlip)
{
    // The region is the upper right quarter, and has two texels to a design pixel.
    const Ref<Sprite> atlas = AddSprite("atlas", {200, 200}, [](Vector2Int at) {
        return at.x < 100 || at.y < 100 ? Color{0, 1, 0} : at.x > 150 && at.y > 150 ? Color{0, 0, 1} : Color{1, 0, 0};
    });
    const SpriteLayout layout{.Region = {{100, 0}, {100, 100}}, .Size = {80, 60}, .Pivot = {}, .Trim = {10, 0, 20, 10}};
    AddAsset(std::make_unique<Sprite>("part", atlas->Atlas(), layout));
    const auto renderer = Build(R"(<Node><SpriteRenderer sprite="part"/></Node>)")->GetComponent<SpriteRenderer>();

    EXPECT_THAT(renderer->Bounds(), Spans(0, 0, 0.8f, 0.6f));
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(280, 480, 330, 530));
    EXPECT_THAT(Capture().At({325, 525}), IsColor("blue"));

    renderer->SetFlipX(true);
    renderer->SetFlipY(true);
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(210, 430, 260, 480));
    EXPECT_THAT(Capture().At({215, 435}), IsColor("blue"));
}

TEST_F(RendererTest, UsesTheSuppliedMipLevelsAndBlendsAnOpaqueSpriteThatFades)
{
    Pixels pixels{{1024, 1024}, PixelFormat::Rgba, 2};
    pixels.Bytes.assign(pixels.TotalBytes(), 255);
    for (std::size_t green = pixels.LevelBytes(0) + 1; green < pixels.Bytes.size(); green += 4)
        pixels.Bytes[green] = 0;
    const SpriteLayout layout{.Region = {{}, pixels.Size}, .Size = pixels.Size, .IsOpaque = true};
    AddAsset(std::make_unique<Sprite>("ground", std::make_shared<Texture>(pixels), layout));
    const Ref<Node> ground = Build(R"(<Node><SpriteRenderer sprite="ground"/></Node>)");

    EXPECT_THAT(Capture().At(Middle), IsColor("white"));
    ground->SetLocalScale(0.25f);
    EXPECT_THAT(Capture().At(Middle), IsColor("magenta"));

    Eye->SetClearColor({0, 1, 0});
    ground->GetComponent<SpriteRenderer>()->SetAlpha(0.5f);
    EXPECT_THAT(Capture().At(Middle), IsColor("gray"));
}

TEST_F(RendererTest, SkipsWhatCannotBeSeenAndBatchesAcrossTextures)
{
    for (int row = -50; row <= 50; ++row)
    {
        Build(fmt::format(R"(<Node position="0 {}" scale="0.5"><SpriteRenderer sprite="square"/>
                               <Node><SpriteRenderer sprite="disc" color="red"/></Node>
                               <Node><SpriteRenderer sprite="square" color="transparent"/></Node>
                             </Node>)",
                          row));
    }
    RunFrames();
    EXPECT_EQ(Rendering().Stats().Quads, 0) << "Nobody looks at this screen";

    Device.Display().SetVisible(true);
    RunFrames();
    EXPECT_EQ(Rendering().Stats().Quads, 22);
    EXPECT_EQ(Rendering().Stats().DrawCalls, 2);
}

TEST_F(RendererTest, CloseNeighboursDoNotBreakABatch)
{
    for (int index = 0; index < 40; ++index)
    {
        Build(fmt::format(R"(<Node position="0 {}" scale="0.09"><SpriteRenderer sprite="{}"/></Node>)", index * 0.1,
                          index % 2 ? "disc" : "square"));
    }
    Capture();
    EXPECT_EQ(Rendering().Stats().DrawCalls, 2);
}

TEST_F(RendererTest, BatchingNeverChangesWhatIsOnTop)
{
    const std::array colors{"red", "green", "blue", "cyan"};
    for (const char* color : colors)
        AddSolidSprite(color, color, {60, 40});

    std::mt19937 random;
    std::vector<std::pair<Rect, const char*>> placed;
    while (placed.size() < 400)
    {
        const Vector2 center{random() % 540, random() % 960};
        const char* color = colors[random() % colors.size()];
        Build(fmt::format(R"(<Node><SpriteRenderer sprite="{}"/></Node>)", color))
            ->SetPosition(Eye->ScreenToWorld(center));
        placed.emplace_back(Rect::Around(center, {60, 40}), color);
    }

    const Picture picture = Capture();
    EXPECT_LT(Rendering().Stats().DrawCalls, 60);
    for (int probe = 0; probe < 3000; ++probe)
    {
        const Vector2 pixel{random() % 540, random() % 960};
        const char* expected = "black";
        for (const auto& [box, color] : placed)
            expected = box.Contains(pixel + 0.5f) ? color : expected;
        ASSERT_THAT(picture.At(pixel), IsColor(expected));
    }
}

TEST_F(RendererTest, GlTexturesGoWithTheirTextureOrWithTheEngine)
{
    Build(R"(<Node><SpriteRenderer sprite="square"/><Node><SpriteRenderer sprite="disc"/></Node></Node>)");
    Capture();
    EXPECT_EQ(CountGlTextures(), 2);
    ReleaseAsset(AssetKind::Sprite, "disc");
    EXPECT_EQ(CountGlTextures(), 1);

    TheEngine.reset();
    EXPECT_EQ(CountGlTextures(), 0);

    // The next engine may be given the same name, which the survivor must then neither draw nor delete.
    TheEngine = std::make_unique<Engine>(Device);
    AddSolidSprite("new", "red");
    Build(R"(<Node><SpriteRenderer sprite="new"/><Node><SpriteRenderer sprite="square"/></Node></Node>)");
    EXPECT_THAT(Capture().At(Middle), IsColor("red"));
    ReleaseAsset(AssetKind::Sprite, "square");
    EXPECT_EQ(CountGlTextures(), 1);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, KeepsThePictureAndItsClipsBetweenTheBars)
{
    const Rect clip{{0, 0}, {50, 960}};
    Batcher batcher;
    batcher.Begin({340, 960}, 1);
    batcher.Use({.Clip = clip}, clip);
    batcher.Add(MakeQuad({{-500, 0}, {500, 960}}, {}, {255, 0, 0}));
    batcher.Finish();

    Eye->SetClearColor({0, 1, 0});
    Capture();
    GlPipeline{}.Draw(batcher, {{100, 0}, {340, 960}}, {0, 0, 1});

    const Picture window{GlPipeline::Read({{}, {540, 960}})};
    EXPECT_THAT(window.BoundsOf("red"), Spans(100, 0, 150, 960));
    EXPECT_THAT(window.BoundsOf("blue"), Spans(150, 0, 440, 960));
    EXPECT_THAT(window.At({99, 0}), IsColor("black"));
    EXPECT_THAT(window.At({440, 0}), IsColor("black"));
}

TEST_F(RendererTest, WritesAScreenshotTheRightWayUp)
{
    Build(R"(<Node position="-2.7 4.8"><SpriteRenderer sprite="square" color="red"/></Node>)");
    const std::string path = fmt::format("{}screenshot-{}.png", testing::TempDir(), std::random_device{}());
    WritePng(Rendering().Capture(), path);

    Vector2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes{stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4),
                                                          stbi_image_free};
    std::remove(path.c_str());
    ASSERT_EQ(size, Device.Display().Size());
    EXPECT_THAT(std::vector(bytes.get(), bytes.get() + 4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THROW(WritePng(Rendering().Capture(), "/dev/full"), std::runtime_error);
}
}
}
