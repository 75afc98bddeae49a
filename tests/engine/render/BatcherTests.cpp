/*
 * Feeds quads to a batcher and checks both how few draws come out and that the pixels are still
 * those of drawing the quads one by one in order. Each case runs through Restart, Add for every
 * quad and then Draw, which finishes the batches, renders them and reads the screen back. The
 * sprite's two colours show whether texture coordinates survived, since a shifted or squeezed
 * picture moves the border between red and blue.
 */
#include "RenderTest.h"
#include "engine/render/gl/GlPipeline.h"

namespace Vasker::Engine
{
namespace
{
/// Draws through a batcher of its own, with the "halves" sprite: red on the left, blue on the right.
class BatcherTest : public RenderTest
{
protected:
    static constexpr Rect Screen{{}, {540, 960}};

    BatcherTest()
    {
        Halves =
            AddSprite("halves", {100, 100}, [](Vector2Int at) { return at.x < 50 ? Color{1, 0, 0} : Color{0, 0, 1}; });
        Capture();
        _pipeline = std::make_unique<GlPipeline>();
        Restart();
    }

    void Restart() { _batcher.Begin(Screen.Size(), 8); }

    Paint PaintOf(const Rect& clip = Screen, bool isBlended = true) const
    {
        return {.Source = Halves->Atlas().get(), .Shader = Program::Tinted, .IsBlended = isBlended, .Clip = clip};
    }

    void Add(const Paint& paint, const Quad& quad)
    {
        // The batcher is told the area that will really be touched, which is the quad's bounds cut
        // to the clip, before it gets the quad itself. Overlap between batches can be judged from
        // that area.
        _batcher.Use(paint, BoundsOf({&quad, 1}).Intersection(paint.Clip));
        _batcher.Add(quad);
    }

    Quad HalvesOver(const Rect& box, Color32 tint = {}) const { return MakeQuad(box, Halves->Uv(), tint); }

    /// Gives the batches.
    std::span<const Batch> Draw()
    {
        _batcher.Finish();
        DrawCalls = _pipeline->Draw(_batcher, {{}, {540, 960}}, {0, 0, 0});
        Drawn.emplace(GlPipeline::Read({{}, {540, 960}}));
        return _batcher.Batches();
    }

    Ref<Sprite> Halves;
    std::optional<Picture> Drawn;
    int DrawCalls = 0;

private:
    Batcher _batcher;
    std::unique_ptr<GlPipeline> _pipeline;
};

Quad Turned(Quad quad, int corners)
{
    // Brings another corner to the front while keeping the way round, so the quad covers the same
    // area with the same picture.
    std::ranges::rotate(quad, quad.begin() + corners);
    return quad;
}

TEST_F(BatcherTest, CutsUprightQuadsToTheirClipAndBatchesThemWithTheRest)
{
    // The fractions make the edges fall within pixels: column 149 is still drawn while column 150
    // is black.
    const Rect clip{{0, 200}, {150.4f, 299.6f}};
    const Quad upright = HalvesOver({{0, 180}, {200, 320}});
    Quad tilted = upright;
    // Moving one corner means the quad is no longer a box, so it keeps its clip and needs a draw
    // of its own. The same goes for the quad below with one darker corner.
    tilted[2].Position.x += 10;
    Quad shaded = upright;
    shaded[0].Tint = Color32::From({0.5f, 0.5f, 0.5f, 1});

    const struct
    {
        const char* Name;
        Quad Clipped;
        std::size_t DrawCalls;
    } cases[] = {{"upright", upright, 1},
                 {"upright, from another corner", Turned(upright, 1), 1},
                 {"upright, from the opposite corner", Turned(upright, 2), 1},
                 {"tilted", tilted, 2},
                 {"shaded", shaded, 2}};
    for (const auto& [name, clipped, drawCalls] : cases)
    {
        SCOPED_TRACE(name);
        Restart();
        Add(PaintOf(), HalvesOver({{0, 0}, {200, 100}}));
        Add(PaintOf(clip), clipped);
        EXPECT_EQ(Draw().size(), drawCalls);

        // Each texel stays where it was, and the edges are those of the scissor.
        EXPECT_THAT(Drawn->At({170, 50}), IsColor("blue"));
        // The shaded quad is darkened towards one corner, so its colours are not pure enough to
        // compare. For the others the border lies at x 100. Squeezing the whole picture into the
        // clipped width would put it near 75 and turn x 90 blue.
        if (clipped[0].Tint == clipped[2].Tint)
        {
            EXPECT_THAT(Drawn->At({90, 250}), IsColor("red"));
            EXPECT_THAT(Drawn->At({140, 250}), IsColor("blue"));
            EXPECT_THAT(Drawn->At({149, 200}), IsColor("blue"));
        }
        EXPECT_THAT(Drawn->At({150, 250}), IsColor("black"));
        EXPECT_THAT(Drawn->At({60, 199}), IsColor("black"));
        EXPECT_THAT(Drawn->At({60, 300}), IsColor("black"));
    }
}

TEST_F(BatcherTest, ABatchJoinsALaterOneWhenNothingDrawnBetweenOverlapsIt)
{
    const Paint other{.Shader = Program::Flat, .Clip = Screen};
    // The outer two quads share a paint, and the yellow one comes between them. In the first case
    // it touches the last quad alone, so the first can wait and join the last. In the second it
    // covers the first as well, and delaying that one would bring it out on top.
    const struct
    {
        const char* Name;
        Rect Between;
        std::size_t DrawCalls;
    } cases[] = {{"over the last alone", {{300, 0}, {400, 100}}, 2}, {"over both", {{0, 0}, {400, 100}}, 3}};
    for (const auto& [name, between, drawCalls] : cases)
    {
        SCOPED_TRACE(name);
        Restart();
        Add(PaintOf(), HalvesOver({{0, 0}, {100, 100}}));
        Add(other, MakeQuad(between, {}, {255, 255, 0}));
        Add(PaintOf(), HalvesOver({{350, 50}, {450, 150}}));
        const std::span<const Batch> batches = Draw();
        EXPECT_EQ(batches.size(), drawCalls);
        // Two draws mean that the last batch holds both sprites, 4 - 2 = 2, and three mean that it
        // holds one.
        EXPECT_EQ(batches.back().QuadCount, 4 - drawCalls);
        EXPECT_THAT(Drawn->At({420, 60}), IsColor("blue"));
        // This point lies in the yellow quad but just below the last sprite, which starts at y 50.
        EXPECT_THAT(Drawn->At({390, 40}), IsColor("yellow"));
        EXPECT_THAT(Drawn->At({20, 20}), IsColor(drawCalls == 2 ? "red" : "yellow"));
    }
}

TEST_F(BatcherTest, BlendsWhatCoversFullyAlongWithTheRestUnlessItIsLarge)
{
    // The small opaque quad gives up its unblended state to share a draw with the blended one. The
    // one as large as the screen stays unblended at the price of a second draw.
    const struct
    {
        const char* Name;
        Rect Opaque;
        std::size_t DrawCalls;
    } cases[] = {{"small", {{0, 0}, {200, 200}}, 1}, {"large", Screen, 2}};
    for (const auto& [name, opaque, drawCalls] : cases)
    {
        SCOPED_TRACE(name);
        Restart();
        Add(PaintOf(Screen, false), HalvesOver(opaque));
        Add(PaintOf(), HalvesOver({{-100, 50}, {100, 150}}, Color32::From({0.5f, 0.5f, 0.5f, 0.5f})));
        const std::span<const Batch> batches = Draw();
        EXPECT_EQ(batches.size(), drawCalls);
        EXPECT_TRUE(batches.back().With.IsBlended);
        EXPECT_EQ(batches.front().With.IsBlended, drawCalls == 1);
        EXPECT_THAT(Drawn->At({60, 30}), IsColor("red"));
        // The second sprite's blue half covers x 0 to 100. Its tint halves colour and alpha alike,
        // so half blue lands on half of the red beneath.
        EXPECT_THAT(Drawn->At({60, 120}), IsColor("purple", 6));
    }
}

TEST_F(BatcherTest, DrawsNothingOfWhatAnOpaqueQuadOverTheWholeScreenHides)
{
    const Paint flat{.Shader = Program::Flat, .IsBlended = false, .Clip = Screen};
    const Quad whole = MakeQuad(Screen, {}, {255, 255, 0});
    Quad tilted = whole;
    // With a corner moved the cover is no longer an upright box, so it is not taken to hide the
    // screen and all three quads are drawn.
    tilted[2].Position += Vector2{5, 5};
    Quad shaded = whole;
    // One corner differs too little to be seen but enough to rule out clearing, so the cover is
    // drawn while the sprite beneath it is still dropped.
    shaded[1].Tint = {255, 250, 0};
    const struct
    {
        const char* Name;
        Paint Over;
        Quad Cover;
        const char* Beneath;
        int DrawCalls;
    } cases[] = {
        // A plain colour is cleared to.
        {"plain", flat, whole, "yellow", 1},
        {"plain, from another corner", flat, Turned(whole, 3), "yellow", 1},
        {"shaded", flat, shaded, "yellow", 2},
        {"a picture", PaintOf(Screen, false), HalvesOver(Screen), "red", 2},
        {"blended", {.Shader = Program::Flat, .Clip = Screen}, whole, "yellow", 3},
        {"clipped", {.Shader = Program::Flat, .IsBlended = false, .Clip = {{}, {540, 959}}}, whole, "yellow", 3},
        {"short of the top", flat, MakeQuad({{}, {540, 959}}, {}, {255, 255, 0}), "yellow", 3},
        {"tilted", flat, tilted, "yellow", 3}};
    for (const auto& [name, over, cover, beneath, drawCalls] : cases)
    {
        SCOPED_TRACE(name);
        Restart();
        Add(PaintOf(), HalvesOver({{0, 0}, {100, 100}}));
        Add(over, cover);
        Add(PaintOf(), HalvesOver({{200, 200}, {300, 300}}));
        Draw();
        // One draw is the last sprite alone over a clear, two add the cover, and three add the
        // hidden sprite as well.
        EXPECT_EQ(DrawCalls, drawCalls);
        // The first sprite is blue at x 80, so neither expected colour can come from it.
        EXPECT_THAT(Drawn->At({80, 50}), IsColor(beneath));
        EXPECT_THAT(Drawn->At({230, 250}), IsColor("red"));
        EXPECT_THAT(Drawn->At({270, 250}), IsColor("blue"));
    }
}

TEST_F(BatcherTest, AMaskBeneathAnOpaqueQuadOverTheWholeScreenStillCutsWhatComesAfter)
{
    Restart();
    // The mask lies wholly beneath the cover, yet it must be drawn for the stencil bit that it
    // writes. The cover becomes a clear, which leaves two draws: the mask and the blue quad that
    // tests the bit.
    Add({.Source = Halves->Atlas().get(), .Shader = Program::Cutout, .StencilWrites = 1, .Clip = Screen},
        HalvesOver({{0, 0}, {100, 100}}));
    Add({.Shader = Program::Flat, .IsBlended = false, .Clip = Screen}, MakeQuad(Screen, {}, {255, 255, 0}));
    Add({.Shader = Program::Flat, .StencilBits = 1, .StencilValues = 1, .Clip = Screen},
        MakeQuad(Screen, {}, {0, 0, 255}));
    Draw();
    EXPECT_EQ(DrawCalls, 2);
    EXPECT_THAT(Drawn->At({50, 50}), IsColor("blue"));
    EXPECT_THAT(Drawn->At({150, 50}), IsColor("yellow"));
}
}
}
