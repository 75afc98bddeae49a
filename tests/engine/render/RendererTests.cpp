/*
 * Checks the path from sprites and textures through batches to pixels, and how long GL objects
 * live. Most tests build sprites around the camera, capture a picture and compare it, while others
 * read the quad and draw call counts of the last frame or count textures in GL directly. Some hand
 * a Batcher to a GlPipeline or call UseSpareTime themselves, where the order of steps matters: GL
 * has no textures until a frame or the spare time has uploaded them.
 */
#include "RenderTest.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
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
    // Needs a current context. It tries the names 1 to 99, which is enough as long as GL hands out
    // low names, and glIsTexture gives 1 for a texture.
    int count = 0;
    for (GLuint name = 1; name < 100; ++name)
        count += glIsTexture(name);
    return count;
}

TEST_F(RendererTest, PlacesASpriteByItsRegionPivotTrimAndFlip)
{
    // The region is the upper right quarter, and has two texels to a design pixel.
    const Ref<Sprite> atlas = AddSprite("atlas", {200, 200}, [](Vector2Int at) {
        // Green marks what lies outside the region and must not show. Blue in the region's upper
        // right corner tells which way round it is drawn.
        return at.x < 100 || at.y < 100 ? Color{0, 1, 0} : at.x > 150 && at.y > 150 ? Color{0, 0, 1} : Color{1, 0, 0};
    });
    // The region is a corner and a size, with y counted from the top row. Size less trim leaves 80
    // - 10 - 20 = 50 by 60 - 0 - 10 = 50 design pixels for 100 by 100 texels.
    const SpriteLayout layout{.Region = {{100, 0}, {100, 100}}, .Size = {80, 60}, .Pivot = {}, .Trim = {10, 0, 20, 10}};
    AddAsset(std::make_unique<Sprite>("part", atlas->Atlas(), layout));
    const auto renderer = Build(R"(<Node><SpriteRenderer sprite="part"/></Node>)")->GetComponent<SpriteRenderer>();

    // The bounds cover the untrimmed size, while the drawn part starts 10 pixels to the right of
    // the pivot.
    EXPECT_THAT(renderer->Bounds(), Spans(0, 0, 0.8f, 0.6f));
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(280, 480, 330, 530));
    EXPECT_THAT(Capture().At({325, 525}), IsColor("blue"));

    // The flips mirror about the pivot at 270 480, so the trimmed margin changes sides too: 280 to
    // 330 becomes 210 to 260.
    renderer->SetFlipX(true);
    renderer->SetFlipY(true);
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(210, 430, 260, 480));
    EXPECT_THAT(Capture().At({215, 435}), IsColor("blue"));
}

TEST_F(RendererTest, PlainTintedAndUntintedQuadsGiveExactlyTheirColours)
{
    AddSolidSprite("green", "#00ff00");
    Build(R"(<Node><Canvas/>
        <Node size="600 600"><Image sprite="green"/></Node>
        <Node position="-200 0" size="100 100"><Image color="#3366cc"/></Node>
        <Node position="200 0" size="100 100"><Image color="#ff000080"/></Node>
        <Node position="0 200" size="100 100"><Image sprite="square" color="#3366cc"/></Node>
        <Node position="0 -200" size="100 100"><Image sprite="square"/></Node>
      </Node>)");

    // A canvas unit is half a pixel.
    const Picture picture = Capture();
    // Red with alpha 0x80 over green gives 128 and 127, where blending may round either way, hence
    // the tolerance of 1. The others must come out exactly, whether by texture, by tint or by
    // both.
    const struct
    {
        Vector2 Offset;
        std::string_view Color;
        int Tolerance;
    } cases[] = {{{-100, 0}, "#3366cc", 0},
                 {{100, 0}, "#807f00", 1},
                 {{0, 100}, "#3366cc", 0},
                 {{0, -100}, "white", 0},
                 {{0, 0}, "#00ff00", 0}};
    for (const auto& [offset, color, tolerance] : cases)
        EXPECT_THAT(picture.At(Middle + offset), IsColor(color, tolerance)) << offset.x << " " << offset.y;
}

TEST_F(RendererTest, UsesTheSuppliedMipLevelsAndBlendsAnOpaqueSpriteThatFades)
{
    Pixels pixels{{1024, 1024}, PixelFormat::Rgba, 2};
    pixels.Bytes.assign(pixels.TotalBytes(), 255);
    // Clears the green byte of each texel in the second level, which turns that level magenta and
    // leaves the first white. Levels made from the first one would be white as well and give
    // themselves away.
    for (std::size_t green = pixels.LevelBytes(0) + 1; green < pixels.Bytes.size(); green += 4)
        pixels.Bytes[green] = 0;
    const SpriteLayout layout{.Region = {{}, pixels.Size}, .Size = pixels.Size, .IsOpaque = true};
    AddAsset(std::make_unique<Sprite>("ground", std::make_shared<Texture>(pixels), layout));
    const Ref<Node> ground = Build(R"(<Node><SpriteRenderer sprite="ground"/></Node>)");

    EXPECT_THAT(Capture().At(Middle), IsColor("white"));
    // 1024 texels on 256 pixels call for a level smaller than the two supplied, so the last one is
    // used.
    ground->SetLocalScale(0.25f);
    EXPECT_THAT(Capture().At(Middle), IsColor("magenta"));

    Eye->SetClearColor({0, 1, 0});
    // Half magenta over green is gray. If the opaque flag still switched blending off, the pixel
    // would stay magenta.
    ground->GetComponent<SpriteRenderer>()->SetAlpha(0.5f);
    EXPECT_THAT(Capture().At(Middle), IsColor("gray"));
}

TEST_F(RendererTest, ATextureThatComesInBandsDrawsEachWhereItBelongsAtEveryLevel)
{
    const auto band = [](int top, int rows, Color32 color) {
        Pixels pixels{{1024, rows}, PixelFormat::Rgba, 2};
        // TotalBytes comes from size and format and counts both levels, so the band brings its
        // part of the smaller level along.
        for (std::size_t texel = 0; texel < pixels.TotalBytes() / 4; ++texel)
            pixels.Bytes.insert(pixels.Bytes.end(), {color.R, color.G, color.B, color.A});
        return Texture::Band{top, std::move(pixels)};
    };
    const auto texture = std::make_shared<Texture>(Vector2Int{1024, 1024}, 2, 0);
    texture->Fill(band(0, 512, Color32::From({1, 0, 0})));
    const SpriteLayout layout{.Region = {{}, {1024, 1024}}, .Size = {1024, 1024}, .IsOpaque = true};
    AddAsset(std::make_unique<Sprite>("bands", texture, layout));
    const Ref<Node> bands = Build(R"(<Node><SpriteRenderer sprite="bands"/></Node>)");
    // The first row is the top one, and y points up.
    EXPECT_THAT(Capture().At(Middle + Vector2{0, 100}), IsColor("red"));

    // After GL has the texture.
    texture->Fill(band(512, 512, Color32::From({0, 0, 1})));
    // The texture was drawn before this band came, so filling it has to update the texture that GL
    // already holds.
    EXPECT_THAT(Capture().At(Middle - Vector2{0, 100}), IsColor("blue"));
    bands->SetLocalScale(0.25f);
    EXPECT_THAT(Capture().At(Middle + Vector2{0, 20}), IsColor("red"));
    EXPECT_THAT(Capture().At(Middle - Vector2{0, 20}), IsColor("blue"));

    // With two levels a band must start at an even row and have an even number of rows, for the
    // second level holds half of them. The last two start at the end of the texture or run 2 rows
    // past it. The loop takes copies because the elements of an initializer list cannot be moved
    // from.
    for (Texture::Band wrong : {band(1, 2, {}), band(0, 1, {}), band(1024, 2, {}), band(1022, 4, {})})
        EXPECT_THROW(texture->Fill(std::move(wrong)), std::invalid_argument) << wrong.Top;
    Texture::Band narrow = band(0, 2, {});
    narrow.Rows.Size.x = 512;
    EXPECT_THROW(texture->Fill(std::move(narrow)), std::invalid_argument);
}

TEST_F(RendererTest, BandsMeasuredAheadCoverWhatTheWholePictureCovers)
{
    // Taller than its coverage, so that each cell stands for rows of which some lie in one band and some in the next,
    // and with stripes of alpha that no cell row spans.
    const Vector2Int size{40, 600};
    Pixels whole{size};
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            // The stripes are 3 rows high and 5 columns wide, while a coverage cell stands for 600
            // / 256 = 2.34 rows.
            const auto alpha = static_cast<std::uint8_t>((y / 3 + x / 5) % 2 * 255);
            whole.Bytes.insert(whole.Bytes.end(), {alpha, alpha, alpha, alpha});
        }
    }
    const Texture reference{whole};
    const auto bandOf = [&](int top, int rows) {
        Pixels part{{size.x, rows}};
        const auto row = [&](int y) { return whole.Bytes.begin() + static_cast<std::ptrdiff_t>(y) * size.x * 4; };
        part.Bytes.assign(row(top), row(top + rows));
        return Texture::Band{top, std::move(part)};
    };

    // Cell 64 stands for rows 150 to 152 and so needs the first two bands. Cell 171 starts in row
    // 400 and ends in row 403, and needs three of them, one being a single row.
    const std::vector<std::pair<int, int>> bands{{0, 151}, {151, 250}, {401, 1}, {402, 198}};
    // As the workers measure bands, and as they may have measured them for what has since changed.
    const std::vector<std::pair<std::string, std::function<void(Texture::Band&)>>> cases{
        {"unmeasured", [](Texture::Band&) {}},
        {"measured for it", [&](Texture::Band& band) { band.MeasureCoverage(size); }},
        {"for another size", [&](Texture::Band& band) { band.MeasureCoverage({size.x, 800}); }},
        {"at another top",
         [&](Texture::Band& band) {
             // Measures the band as if it began one row lower and then puts it back, so the
             // coverage it carries is out of date. Fill has to notice this and still come to the
             // right result.
             band.Top += 1;
             band.MeasureCoverage(size);
             band.Top -= 1;
         }},
    };
    for (const auto& [name, measure] : cases)
    {
        Texture texture{size, 1, 0};
        for (const auto& [top, rows] : bands)
        {
            Texture::Band band = bandOf(top, rows);
            measure(band);
            texture.Fill(std::move(band));
        }
        int covered = 0;
        for (int y = 0; y < 256; ++y)
        {
            for (int x = 0; x < size.x; ++x)
            {
                const Vector2 uv = (Vector2{x, y} + 0.5f) / Vector2{size.x, 256};
                ASSERT_EQ(texture.Covers(uv), reference.Covers(uv)) << name << " " << x << " " << y;
                covered += texture.Covers(uv);
            }
        }
        // Shows that the comparison had both covered and uncovered cells to tell apart.
        EXPECT_GT(covered, 256 * size.x / 4) << name;
        EXPECT_LT(covered, 256 * size.x * 3 / 4) << name;
    }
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
    // The view reaches 4.8 units up and down and a sprite 0.25 from its node, so rows -5 to 5 are
    // seen: 11 rows with two quads each. The transparent squares add none.
    EXPECT_EQ(Rendering().Stats().Quads, 22);
    // The discs touch just their own squares, so all squares can go into one call and the discs
    // into a second one.
    EXPECT_EQ(Rendering().Stats().DrawCalls, 2);
}

TEST_F(RendererTest, ASpriteOutOfViewIsPassedOverOnlyUntilItOrWhatPlacesItChanges)
{
    const Ref<Sprite> wide = AddSprite("wide", {300, 100}, [](Vector2Int) { return Color{}; });
    // The pivot is on the left edge, so from its node at 3.5 the sprite covers 620 to 720, beyond
    // the screen's 540. A shift by 1 unit, or mirroring about the pivot, makes it start at 520.
    const SpriteLayout layout{.Region = {{}, {100, 100}}, .Size = {100, 100}, .Pivot = {0, 0.5f}};
    AddAsset(std::make_unique<Sprite>("hinged", AddSolidSprite("plain", "white")->Atlas(), layout));
    // Another node that is moved and placed over and over.
    const Ref<Node> restless = Build("<Node/>");

    // Each change brings the sprite, which starts beyond the right edge of the view, into this pixel.
    const Vector2 pixel{530, 480};
    const struct
    {
        std::string_view Name;
        std::function<void(Node& holder, Node& sprite)> Change;
    } cases[] = {
        {"its node moves", [](Node&, Node& sprite) { sprite.SetLocalPosition(Vector2{-1, 0}); }},
        {"a node above it moves", [](Node& holder, Node&) { holder.SetLocalPosition(Vector2{2.5f, 0}); }},
        {"the camera moves", [this](Node&, Node&) { Eye->Transform().SetLocalPosition(Vector2{1, 0}); }},
        {"its sprite grows", [&wide](Node&, Node& sprite) { sprite.GetComponent<SpriteRenderer>()->SetSprite(wide); }},
        {"it is mirrored", [](Node&, Node& sprite) { sprite.GetComponent<SpriteRenderer>()->SetFlipX(true); }},
        {"its node moves among many other moves",
         [&restless](Node&, Node& sprite) {
             sprite.SetLocalPosition(Vector2{-1, 0});
             // The sprite's own move must not be forgotten however many others follow before the
             // next frame. LocalToWorld makes the other node work out its place anew each time.
             for (int move = 0; move < 20'000; ++move)
             {
                 restless->SetLocalPosition(Vector2{static_cast<float>(move % 2), 0});
                 restless->LocalToWorld();
             }
         }},
    };
    for (const auto& [name, change] : cases)
    {
        Eye->Transform().SetLocalPosition(Vector2{});
        const Ref<Node> holder =
            Build(R"(<Node position="3.5 0"><Node><SpriteRenderer sprite="hinged"/></Node></Node>)");
        Node& sprite = *holder->Children().front();
        // The first frame finds the sprite out of view, and the second passes over it by what was
        // learned.
        for (int frame = 0; frame < 2; ++frame)
            ASSERT_THAT(Capture().At(pixel), IsColor("black")) << name;

        change(*holder, sprite);
        EXPECT_THAT(Capture().At(pixel), IsColor("white")) << name;
        holder->Destroy();
        RunFrames();
    }
}

TEST_F(RendererTest, WhatIsKnownOfASpriteOutOfViewStaysWithItWhenANodeBeforeItIsSwitchedOff)
{
    const Ref<Node> group = Build(R"(<Node>
        <Node position="-1.5 0"><SpriteRenderer sprite="square"/></Node>
        <Node position="30 0"><SpriteRenderer sprite="square" color="#ff0000"/></Node>
        <Node><SpriteRenderer sprite="square" color="#0000ff"/></Node>
      </Node>)");
    for (int frame = 0; frame < 2; ++frame)
        ASSERT_THAT(Capture().At(Middle), IsColor("blue"));

    // Switching the first sprite off moves the others up by one place. If what is known went by
    // place, blue would take over "out of view" from the red sprite and vanish.
    group->Children().front()->SetActive(false);
    EXPECT_THAT(Capture().At(Middle), IsColor("blue"));
    group->Children().front()->SetActive(true);
    EXPECT_THAT(Capture().At(Middle), IsColor("blue"));
}

TEST_F(RendererTest, ASpriteThatStaysInViewShowsEveryChangeOfItsLook)
{
    const auto renderer = Build(R"(<Node><SpriteRenderer sprite="square"/></Node>)")->GetComponent<SpriteRenderer>();
    ASSERT_THAT(Capture().At(Middle), IsColor("white"));

    renderer->SetColor({1, 0, 0, 1});
    EXPECT_THAT(Capture().At(Middle), IsColor("red"));
    // A default colour is white, so the new sprite shows untinted.
    renderer->SetColor({});
    renderer->SetSprite(AddSolidSprite("blue", "blue"));
    EXPECT_THAT(Capture().At(Middle), IsColor("blue"));
}

TEST_F(RendererTest, CloseNeighboursDoNotBreakABatch)
{
    for (int index = 0; index < 40; ++index)
    {
        // The sprites are 9 pixels large and 10 apart. An overlap test that rounds generously
        // would see them touch and, as the textures alternate, start a new call for each.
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

    // Has its default seed, so each run builds the same scene and probes the same pixels.
    std::mt19937 random;
    std::vector<std::pair<Rect, const char*>> placed;
    while (placed.size() < 400)
    {
        const Vector2 center{random() % 540, random() % 960};
        const char* color = colors[random() % colors.size()];
        Build(fmt::format(R"(<Node><SpriteRenderer sprite="{}"/></Node>)", color))
            ->SetPosition(Eye->ScreenToWorld(center));
        // Keeps the order of building, which is also the order of drawing. The last box that holds
        // a pixel therefore gives its colour.
        placed.emplace_back(Rect::Around(center, {60, 40}), color);
    }

    const Picture picture = Capture();
    // Far fewer calls than the 400 sprites, so sprites really are drawn out of turn and the probes
    // below have something to find.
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
    // Releasing the square, which came from the former engine, must leave the new engine's texture
    // in place.
    ReleaseAsset(AssetKind::Sprite, "square");
    EXPECT_EQ(CountGlTextures(), 1);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, SpareTimeBeforeTheFirstFrameUploadsWhatWaitsAndRehearsesEveryProgramOnce)
{
    Device.Display().SetVisible(true);
    const auto waiting = std::make_shared<Texture>(Vector2Int{4, 4}, PixelFormat::Rgba);
    Rendering().Prepare(waiting);
    // Prepare just puts the texture in a queue, and without a context there is nothing to count
    // yet.
    ASSERT_EQ(CountGlTextures(), 0);

    // The pipeline, then the upload, then the rehearsal, which ends.
    ASSERT_TRUE(Rendering().UseSpareTime());
    ASSERT_TRUE(Rendering().UseSpareTime());
    EXPECT_EQ(CountGlTextures(), 1);
    int steps = 0;
    // The limit keeps a rehearsal that never ends from hanging the test.
    while (Rendering().UseSpareTime() && steps < 100)
        ++steps;
    // Takes Cutout for the last program. One added behind it would not be counted here.
    EXPECT_GE(steps, 2 * (static_cast<int>(Program::Cutout) + 1) - 2) << "each program linked and drawn with";
    EXPECT_LT(steps, 100);
    EXPECT_FALSE(Rendering().UseSpareTime());
    // What it drew with went with its end.
    EXPECT_EQ(CountGlTextures(), 1);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    Build(R"(<Node><SpriteRenderer sprite="square" color="red"/></Node>)");
    EXPECT_THAT(Capture().At(Middle), IsColor("red"));
}

TEST_F(RendererTest, SpareTimeLeavesGlAloneWhileTheScreenIsBeingMade)
{
    Device.Display().SetVisible(true);
    Device.Display().SetOpening(true);
    Rendering().Prepare(std::make_shared<Texture>(Vector2Int{4, 4}, PixelFormat::Rgba));

    // Nothing may be done yet although a texture waits, and the answer says so, so that the caller
    // does not keep asking.
    EXPECT_FALSE(Rendering().UseSpareTime());
    EXPECT_EQ(CountGlTextures(), 0);

    Device.Display().SetOpening(false);
    EXPECT_TRUE(Rendering().UseSpareTime()) << "the spare time is used once the screen is there";
}

TEST_F(RendererTest, ARehearsalBetweenFramesLeavesEveryFrameAsItWas)
{
    // Blending, a clip of the canvas's mask and the stencil of a sprite mask, whose state the rehearsal also sets.
    Build(R"(<Node position="-1 0"><SpriteMask sprite="disc"/></Node>)");
    Build(
        R"(<Node scale="10"><SpriteRenderer sprite="square" color="red" maskInteraction="VisibleInsideMask"/></Node>)");
    Build(R"(<Node position="1 1"><SpriteRenderer sprite="disc" color="#0000ff80"/></Node>)");
    const Picture first = Capture();
    Device.Display().SetVisible(true);

    // Takes a picture after each single step, so that a state which one step leaves behind and a
    // later one resets is still caught.
    int steps = 0;
    while (Rendering().UseSpareTime() && steps < 100)
    {
        ++steps;
        ASSERT_EQ(Capture().Raw().Bytes, first.Raw().Bytes) << "after step " << steps;
    }
    EXPECT_GT(steps, 0);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, KeepsThePictureAndItsClipsBetweenTheBars)
{
    // The clip is given in the picture's own coordinates, and the quad is much wider than it.
    // Drawn into a window area that begins at 100, it must end up at 100 to 150.
    const Rect clip{{0, 0}, {50, 960}};
    Batcher batcher;
    batcher.Begin({340, 960}, 1);
    batcher.Use({.Clip = clip}, clip);
    batcher.Add(MakeQuad({{-500, 0}, {500, 960}}, {}, {255, 0, 0}));
    batcher.Finish();

    // Fills the window with green first, so the black found in the bars must have been painted by
    // the Draw.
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
    // Puts the square's centre on the upper left corner of the screen. PNG rows start at the top,
    // so the first pixel read back is red, and would be black in a picture stored upside down.
    Build(R"(<Node position="-2.7 4.8"><SpriteRenderer sprite="square" color="red"/></Node>)");
    // The random number keeps test runs that share the folder from writing to the same file.
    const std::string path = fmt::format("{}screenshot-{}.png", testing::TempDir(), std::random_device{}());
    WritePng(Rendering().Capture(), path);

    Vector2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes{stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4),
                                                          stbi_image_free};
    // Removed before the checks, since a failed ASSERT leaves the test at once and would leave the
    // file behind.
    std::remove(path.c_str());
    ASSERT_EQ(size, Device.Display().Size());
    EXPECT_THAT(std::vector(bytes.get(), bytes.get() + 4), testing::ElementsAre(255, 0, 0, 255));
    // Linux opens this device but fails each write to it for want of space, so the error has to
    // come from writing and not from opening.
    EXPECT_THROW(WritePng(Rendering().Capture(), "/dev/full"), std::runtime_error);
}
}
}
