/*
 * Checks what images, sprites, mesh effects and materials look like as pixels. Most tests put a
 * node on a canvas with Show, which replaces the canvas of the call before, then take a picture
 * with Capture and compare single pixels or the bounds of a colour. A change made to a component
 * or texture between two captures has to reach the second picture. The last test parses and prints
 * a material and needs no engine.
 */
#include "RenderTest.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
class GraphicTest : public RenderTest
{
protected:
    /// On a canvas whose unit is a pixel, with its lower left corner at 100 100.
    Ref<Node> Show(std::string_view size, std::string_view components)
    {
        // Takes the former canvas away at once, or its graphics would still be in the next
        // picture.
        if (_canvas)
            _canvas->DestroyImmediate();
        // A canvas unit is half a pixel, so position 200 becomes pixel 100, and scale 2 makes a
        // unit inside the node one pixel.
        _canvas = Build(fmt::format(R"(<Node><Canvas/><Node name="It" anchor="0 0" pivot="0 0" position="200 200"
                                       scale="2" size="{}">{}</Node></Node>)",
                                    size, components));
        return _canvas->Find("It");
    }

    /// 30 pixels each way: blue in the middle third and red around it, less a trimmed left margin.
    void AddFrame(std::string name, int trimmed)
    {
        const auto colorAt = [trimmed](Vector2Int at) {
            return (at.x + trimmed) / 10 == 1 && at.y / 10 == 1 ? Color{0, 0, 1} : Color{1, 0, 0};
        };
        // The border of 12 reaches 2 pixels into the blue third, so the place where blue begins
        // tells whether the borders kept their size.
        AddSprite(std::move(name), {30 - trimmed, 30}, colorAt, {.Border = Vector4{12}, .Trim = {trimmed, 0, 0, 0}});
    }

private:
    Ref<Node> _canvas;
};

/// Fills its rectangle with a distance field.
class DistanceImage final : public Graphic
{
public:
    explicit DistanceImage(std::shared_ptr<Texture> texture) : _texture{std::move(texture)} {}

private:
    void BuildMesh(Mesh& mesh) override
    {
        mesh.Use(_texture, CurrentMaterial());
        mesh.Add(
            MakeQuad(Rectangle().LocalRect(), _texture->UvOf({{}, _texture->Size()}), Color32::From(CurrentColor())));
    }

    std::shared_ptr<Texture> _texture;
};

class Blacken final : public MeshEffect
{
public:
    void ModifyMesh(Mesh& mesh) override
    {
        ++Calls;
        // Corners 0 and 1 are the lower ones, so the quad runs from black at the bottom to its own
        // colour at the top.
        mesh.Quads()[0][0].Tint = mesh.Quads()[0][1].Tint = {0, 0, 0};
    }

    int Calls = 0;
};

TEST_F(GraphicTest, SlicesKeepTheirBorders)
{
    AddFrame("frame", 0);
    AddFrame("trimmed", 4);

    Show("200 100", R"(<Image sprite="frame" sliced="true"/>)");
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(100, 100, 300, 200));
    EXPECT_THAT(Capture().BoundsOf("blue"), Spans(110, 110, 290, 190));

    Show("200 100", R"(<Image sprite="trimmed" sliced="true"/>)");
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(104, 100, 300, 200));
    EXPECT_THAT(Capture().BoundsOf("blue"), Spans(110, 110, 290, 190));

    // Two borders of 12 do not fit into a width of 12 and shrink to 6 each, 5 pixels red and 1
    // blue, so blue runs from 105 to 107. The height has room for full borders.
    Show("12 100", R"(<Image sprite="frame" sliced="true"/>)");
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(100, 100, 112, 200));
    EXPECT_THAT(Capture().BoundsOf("blue"), Spans(105, 110, 107, 190));
}

TEST_F(GraphicTest, BordersThatMeetStretchTheLineBetweenThem)
{
    // The borders use up all 20 pixels, so the middle has no texels of its own and must still fill
    // what lies between the corners.
    AddSprite("pill", {20, 20}, [](Vector2Int) { return Color{}; }, {.Border = Vector4{10}});
    Show("200 100", R"(<Image sprite="pill" sliced="true"/>)");
    EXPECT_THAT(Capture().BoundsOf("white"), Spans(100, 100, 300, 200));
    EXPECT_THAT(Capture().At({200, 150}), IsColor("white"));
}

TEST_F(GraphicTest, AnImageKeepsItsAspectOrTakesItsNativeSize)
{
    AddSolidSprite("wide", "red", {40, 20});
    const Ref<Image> image = Show("100 100", R"(<Image sprite="wide" preserveAspect="true"/>)")->GetComponent<Image>();
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(100, 100, 200, 150));
    image->SetNativeSize();
    EXPECT_THAT(Capture().BoundsOf("red"), Spans(100, 100, 140, 120));
}

TEST_F(GraphicTest, AReleasedSpriteDrawsNothingThoughItsAtlasLivesOn)
{
    const Ref<Sprite> square = Find(AssetKind::Sprite, "square").As<Sprite>();
    AddAsset(std::make_unique<Sprite>("twin", square->Atlas(), square->Layout()));
    Build(R"(<Node><SpriteRenderer sprite="twin"/></Node>)");
    const Ref<Image> image = Show("100 100", R"(<Image sprite="twin"/>)")->GetComponent<Image>();
    EXPECT_THAT(Capture().BoundsOf("white"), Spans(100, 100, 320, 530));

    ReleaseAsset(AssetKind::Sprite, "twin");
    EXPECT_EQ(square->Atlas().use_count(), 1);
    EXPECT_TRUE(Capture().BoundsOf("white").IsEmpty());
    // A rebuilt mesh must not bring the released sprite back. An image whose sprite is gone draws
    // nothing, while one whose sprite is set to null draws a plain rectangle.
    image->MarkMeshDirty();
    EXPECT_THAT(Capture().At({150, 150}), IsColor("black"));

    image->SetSprite(nullptr);
    EXPECT_THAT(Capture().At({150, 150}), IsColor("white"));
}

TEST_F(GraphicTest, ColourTintAndGroupsMultiply)
{
    Eye->SetClearColor({0, 0, 1});
    const Ref<Node> node = Show("400 400", R"(<CanvasGroup alpha="0.5"/>
        <Node name="Inner" inset="0"><CanvasGroup alpha="0.5"/><Image color="#ff8000"/></Node>
        <Node position="0 400" scale="100"><SpriteRenderer sprite="square" color="red"/></Node>)");
    node->Find("Inner")->GetComponent<Image>()->SetTint({0.5f, 1, 1});

    // The tint halves red to give (0.5, 0.5, 0), and the two groups multiply to an alpha of 0.25.
    // Over blue that makes (0.125, 0.125, 0.75), or #2020bf.
    EXPECT_THAT(Capture().At({150, 150}), IsColor("#2020bf"));
    EXPECT_THAT(Capture().At({100, 520}), IsColor("#800080"));
}

TEST_F(GraphicTest, AnEffectChangesTheMeshOncePerBuildAndOnlyWhileItRuns)
{
    const Ref<Node> node = Show("100 100", "<Image/>");
    Capture();
    const Ref<Blacken> effect = node->AddComponent<Blacken>();
    // The pixel's centre is 25.5 of 100 pixels above the black edge, and 0.255 times 255 is 65, or
    // 0x41.
    EXPECT_THAT(Capture().At({150, 125}), IsColor("#414141"));

    node->SetLocalRotation(1);
    Capture();
    EXPECT_EQ(effect->Calls, 1);

    effect->SetEnabled(false);
    EXPECT_THAT(Capture().At({150, 125}), IsColor("white"));
}

TEST_F(GraphicTest, AnEffectMayDestroyAnythingWhileThePictureIsMade)
{
    struct Saboteur final : MeshEffect
    {
        void ModifyMesh(Mesh&) override { Act(); }
        std::function<void()> Act;
    };
    Build(R"(<Node><SpriteRenderer sprite="square"/></Node>)");
    const Ref<Node> node = Show("100 100", "<Image/><Node><Image/></Node>");
    // Runs inside Capture, on the node whose mesh is being built. It releases the sprite that
    // another renderer draws, destroys its own node and then throws; the picture must still be
    // finished and the error be reported once.
    node->AddComponent<Saboteur>()->Act = [&] {
        ReleaseAsset(AssetKind::Sprite, "square");
        node->DestroyImmediate();
        throw std::runtime_error{"Sabotage"};
    };

    EXPECT_TRUE(Capture().BoundsOf("white").IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Sabotage")));
}

TEST_F(GraphicTest, TextFillsAndGrowsAFieldThatMayChange)
{
    // Falls from 1 on the left to 0 on the right.
    const auto texture = std::make_shared<Texture>(Vector2Int{100, 2}, PixelFormat::Distance);
    std::vector<std::uint8_t> ramp;
    for (int x = 0; x < 100; ++x)
        ramp.push_back(static_cast<std::uint8_t>(255 - (x + 0.5) * 2.55));
    const Ref<DistanceImage> field = Show("400 200", "")->AddComponent<DistanceImage>(texture);
    field->SetColor({1, 0, 0});
    field->SetMaterial(Material::Text());
    EXPECT_THAT(Capture().At({110, 100}), IsColor("black"));

    // Row 1 is the lower one, so the upper pixel stays black until row 0 is filled too.
    texture->Update({{0, 1}, {100, 1}}, ramp);
    EXPECT_THAT(Capture().At({110, 290}), IsColor("black"));
    texture->Update({{0, 0}, {100, 1}}, ramp);
    // The shape ends where the field is 0.5, which 100 texels over 400 pixels put at pixel 300.
    // Growing it by 0.5 below moves the end to the value 0.25, at pixel 400.
    EXPECT_THAT(Capture().At({295, 290}), IsColor("red"));
    EXPECT_THAT(Capture().At({305, 290}), IsColor("black"));

    field->SetMaterial(Material::Text(0.5f));
    field->SetAlpha(0.5f);
    EXPECT_THAT(Capture().At({395, 290}), IsColor("#800000"));
    EXPECT_THAT(Capture().At({405, 290}), IsColor("black"));
    EXPECT_THROW(texture->Update({{1, 1}, {100, 1}}, ramp), std::invalid_argument);
}

TEST_F(GraphicTest, MaterialsShadeASprite)
{
    // The background is blue, the image red, and the disc has its centre at 150 150 and a radius
    // of 50. A contour replaces the sprite's own colour: full green up to 6 pixels inside the
    // edge, and green at 0.18 over blue, #002ed1, further in. So 197 is green and 190, which is
    // 9.5 pixels inside, is faint. The corner at 195 195 lies outside the disc and stays blue.
    const struct
    {
        const char* Attributes;
        Vector2Int At;
        const char* Expected;
    } cases[] = {
        {R"(sprite="disc" material="additive")", {150, 150}, "#ff00ff"},
        {R"(sprite="disc" material="shine white 0.5 0.5 0")", {150, 150}, "white"},
        {R"(sprite="disc" material="shine white 0.5 0.5 0")", {180, 150}, "red"},
        {R"(sprite="disc" material="shine white 0.5 0.7 0")", {180, 150}, "white"},
        {R"(sprite="disc" material="shine white 0.5 0.7 90")", {150, 180}, "white"},
        {R"(sprite="disc" material="shine white 0.5 0.8 0")", {195, 195}, "blue"},
        {R"(material="shine #fff8 0.5 0.5 0")", {150, 150}, "#ff8888"},
        {R"(sprite="disc" material="contour #0f0 6")", {197, 150}, "#00ff00"},
        {R"(sprite="disc" material="contour #0f0 6")", {190, 150}, "#002ed1"},
        {R"(sprite="disc" material="contour #0f0 6")", {195, 195}, "blue"},
        {R"(sprite="square" material="contour #0f0 6")", {150, 103}, "#00ff00"},
        {R"(sprite="inked" material="contour #0f0 6")", {150, 150}, "#00ff00"},
        {R"(sprite="inked" material="contour #0f0 6")", {130, 150}, "#002ed1"},
    };
    AddSprite("inked", {30, 30}, [](Vector2Int at) { return *Color::Parse(at.x / 10 == 1 ? "#4a3326" : "#f6c453"); });
    Eye->SetClearColor({0, 0, 1});
    for (const auto& [attributes, at, expected] : cases)
    {
        Show("100 100", fmt::format(R"(<Image color="red" {}/>)", attributes));
        EXPECT_THAT(Capture().At(at), IsColor(expected)) << attributes << " at " << at.x;
    }
}

TEST(MaterialTest, ReadsWhatItWritesAndNothingElse)
{
    Material material;
    // These are spelled just as they are printed, with eight digits to a colour. The same material
    // is read into again, so nothing of the former value may remain.
    for (const char* text : {"additive", "text", "shine #ffffff80 0.5 0.25 30", "contour #000000ff 4"})
    {
        ParseField(text, material);
        EXPECT_EQ(std::get<std::string>(InspectField(material).Value), text);
    }
    for (const char* text : {"", "glow", "additive 1", "text 0.25", "contour red", "shine red 1"})
        EXPECT_THROW(ParseField(text, material), std::invalid_argument) << text;
}
}
}
