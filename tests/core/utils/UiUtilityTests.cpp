/*
 * Checks helpers for canvas layout: a node's width that follows its text, a gradient laid over a
 * graphic's vertices, points of one rectangle expressed in another, and a box around spatial
 * models. The first three work on nodes built from markup, the last on plain objects without an
 * engine. Expected values are worked out by hand from the sizes, scales and colours given in each
 * test.
 */
#include "core/utils/BoundsCalculator.h"
#include "core/utils/ClampWidthToText.h"
#include "core/utils/UIGradient.h"
#include "core/utils/UiHelpers.h"
#include "engine/scene/Fields.h"
#include "support/Allocations.h"
#include "support/CanvasTest.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Vasker::Core
{
namespace
{
using UiUtilityTest = CanvasTest;

TEST_F(UiUtilityTest, ClampedNodeIsAsWideAsItsTextWithinTheLimitsInTheSameFrame)
{
    const Ref<Node> bubble = BuildCanvas(R"(
        <Node name="Bubble"><ClampWidthToText/><ContentSizeFitter fitWidth="true"/>
          <Node inset="0"><Label margins="10 1 30 2"/></Node>
        </Node>)")
                                 ->Find("Bubble");
    const Ref<Label> label = bubble->GetComponentInChildren<Label>();
    const auto widthFor = [&](std::size_t letters) {
        label->SetText(std::string(letters, 'o'));
        // The new width must be there after a single call of RunFrames, with no second layout pass
        // to wait for.
        RunFrames();
        return bubble->Rectangle()->Size().x;
    };

    // Without text the lower limit holds, and 90 letters run into the upper one. In between, the
    // width is the text's plus the label's side margins, 10 + 30 = 40.
    EXPECT_EQ(widthFor(0), 600);
    EXPECT_EQ(widthFor(90), 1100);
    const float between = widthFor(32);
    EXPECT_FLOAT_EQ(between, label->PreferredWidth() + 40);
    // The wider text does not raise the reported minimum, which stays at the lower limit.
    EXPECT_EQ(bubble->GetComponent<LayoutElement>()->Measure(Axis::Horizontal).Min, 600);
    EXPECT_EQ(AllocationsOf([this] { RunFrames(3); }), 0);
}

TEST_F(UiUtilityTest, GradientMultipliesTheGraphicsColourAndFollowsItsOwnFields)
{
    const Ref<Node> node =
        Build(R"(<Node position="70 30" size="200 100"><Image color="#ff8000"/><UIGradient/></Node>)");
    const auto corners = [&] {
        std::vector<Color32> tints;
        for (const Vertex& vertex : node->GetComponent<Graphic>()->CurrentMesh().Quads().front())
            tints.push_back(vertex.Tint);
        return tints;
    };
    const Color32 own{255, 128, 0, 255};
    const Color32 black{0, 0, 0, 255};
    // By default the gradient runs vertically, so the first two corners keep the image's colour
    // and the last two are multiplied down to black.
    EXPECT_EQ(corners(), (std::vector{own, own, black, black}));

    const Ref<UIGradient> gradient = node->GetComponent<UIGradient>();
    *gradient->Fields().Find("direction")->As<UIGradient::Direction>() = UIGradient::Direction::Horizontal;
    *gradient->Fields().Find("color2")->As<Color>() = {0.2f, 0.5f, 1, 0};
    // The fields were written directly through their pointers, so the component has to be told
    // before its mesh is made anew.
    gradient->NotifyFieldsChanged();
    // The product of both colours per channel: 255 * 0.2 = 51, 128 * 0.5 = 64, 0 * 1 = 0, and
    // alpha 255 * 0 = 0.
    const Color32 faded{51, 64, 0, 0};
    EXPECT_EQ(corners(), (std::vector{own, faded, faded, own}));

    Mesh line;
    line.Use(Ref<Sprite>{}, {});
    // Both x values are 5, so a horizontal gradient has no width to spread over; the tints must
    // stay as they are.
    line.Add(MakeQuad({{5, 0}, {5, 100}}, {}, own));
    gradient.As<MeshEffect>()->ModifyMesh(line);
    EXPECT_THAT(line.Quads().front(), testing::Each(testing::Field(&Vertex::Tint, own)));
}

TEST_F(UiUtilityTest, PointsOfARectangleAreFoundOnAnotherCanvasWhateverTheirModes)
{
    // The camera stands off the origin, so a conversion between modes that left out its position
    // would show in the results.
    Build(R"(<Node position="7 3"><Camera/></Node>)");
    for (const auto& [from, to] :
         {std::pair{"Overlay", "Overlay"}, {"Camera", "Camera"}, {"Camera", "Overlay"}, {"Overlay", "Camera"}})
    {
        const auto build = [this](std::string_view mode, std::string_view placement) {
            return Build(fmt::format(R"(<Node><Canvas mode="{}"/><Node name="Box" {}/></Node>)", mode, placement));
        };
        const RectTransform& source = *build(from, R"(position="100 200" size="80 40")")->Find("Box")->Rectangle();
        const Ref<Node> targetRoot = build(to, R"(position="20 0" size="10 10" scale="2")");
        const RectTransform& target = *targetRoot->Find("Box")->Rectangle();
        const Canvas& canvas = *targetRoot->GetComponent<Canvas>();

        SCOPED_TRACE(fmt::format("{} to {}", from, to));
        // The source's upper left corner is (100 - 40, 200 + 20) = (60, 220). The target root is
        // moved by 20 and scaled by 2, which gives ((60 - 20) / 2, 220 / 2) = (20, 110).
        EXPECT_LT(glm::distance(UiHelpers::GetTopLeftIn(source, target, canvas), {20, 110}), 0.01f);
        EXPECT_LT(glm::distance(UiHelpers::GetTopCenterIn(source, target, canvas), {40, 110}), 0.01f);
        EXPECT_LT(glm::distance(UiHelpers::GetBottomCenterIn(source, target, canvas), {40, 90}), 0.01f);
    }
}

class Thing final : public ISpatialModel
{
public:
    Thing(Vector2 position, Vector3 extents) : _position{position}, _extents{extents} {}

    Vector2 Position() const override { return _position; }
    // The centre lies far from Position(), so a box built around it would be plainly wrong.
    Bounds ObjectBounds() const override { return {.Center = Vector3{99}, .Extents = _extents}; }

private:
    Vector2 _position;
    Vector3 _extents;
};

TEST(BoundsCalculatorTest, GivesTheFlatBoxAroundModelsCentredOnTheirPositions)
{
    const Thing first{{10, 10}, {1, 2, 3}};
    const Thing second{{20, 4}, {3, 2, 1}};
    const std::vector<const ISpatialModel*> models{&first, &second};

    EXPECT_EQ(BoundsCalculator::CalculateBounds({}), Bounds{});
    // The first model covers x 9 to 11 and y 8 to 12, the second x 17 to 23 and y 2 to 6. Depth is
    // dropped, whatever the extents say.
    EXPECT_EQ(BoundsCalculator::CalculateBounds(models), Bounds::Between({9, 2, 0}, {23, 12, 0}));
}
}
}
