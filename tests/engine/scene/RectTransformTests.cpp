/*
 * Checks a child's world rectangle after its parent is resized or replaced by another.
 */
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
using RectTransformTest = EngineTest;

TEST_F(RectTransformTest, FollowsItsParentAccordingToItsAnchors)
{
    // In the first row the child sits 5 right of the parent's middle: 100 + 5 ± 10 gives 95 to
    // 115, and after resizing 200 + 5 ± 10 gives 195 to 215. In the inset row the last two numbers
    // come off the far corner: 200 - 3 = 197 and 100 - 4 = 96.
    const struct
    {
        const char* Attributes;
        Rect Before;
        Rect After;
    } cases[] = {
        {R"(size="20 10" position="5 0")", {{95, 45}, {115, 55}}, {{195, 95}, {215, 105}}},
        {R"(size="20 10" anchor="1 1" pivot="1 1")", {{180, 90}, {200, 100}}, {{380, 190}, {400, 200}}},
        {R"(inset="1 2 3 4")", {{1, 2}, {197, 96}}, {{1, 2}, {397, 196}}},
        {R"(anchor="0 0 1 0" pivot="0.5 0" size="0 30")", {{0, 0}, {200, 30}}, {{0, 0}, {400, 30}}},
    };
    for (const auto& [attributes, before, after] : cases)
    {
        SCOPED_TRACE(attributes);
        const Ref<Node> parent =
            Build(std::string{R"(<Node size="200 100" pivot="0 0"><Node name="Child" )"} + attributes + "/></Node>");
        const RectTransform& child = *parent->Find("Child")->Rectangle();

        EXPECT_EQ(child.WorldRect(), before);
        parent->Rectangle()->SetSize({400, 200});
        EXPECT_EQ(child.WorldRect(), after);
    }
}

TEST_F(RectTransformTest, KeepsItsPlaceAndSizeUnderAnotherParent)
{
    const Ref<Node> root = Build(R"(
        <Node>
          <Node name="Small" size="100 100"><Node name="Child" inset="10"/></Node>
          <Node name="Large" size="800 400" position="64 32" scale="0.5"/>
        </Node>)");
    const Ref<Node> child = root->Find("Small/Child");
    const Rect before = child->Rectangle()->WorldRect();

    child->SetParent(root->Find("Large").Get());

    EXPECT_EQ(child->Rectangle()->WorldRect(), before);
    // Child's middle stays at the root's origin, which is (-64, -32) from Large; at Large's scale
    // of 0.5 that takes (-128, -64).
    EXPECT_EQ(child->Rectangle()->AnchoredPosition(), Vector2(-128, -64));
}
}
}
