/*
 * Checks geometry helpers on one small card inside a page that is moved and scaled by 2. Two
 * functions of the same name, one in GameCore and one outside it, are compared on purpose, since
 * they give different points for the same input. The other tests map pivots, screen space, camera
 * views and visibility.
 */
#include "core/extensions/RectTransformExtensions.h"
#include "core/widgets/RectTransformExtensions.h"
#include "core/widgets/TransformExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace Vasker::Core
{
namespace
{
using GameCore::PivotType;

class RectTest : public EngineTest
{
protected:
    const Ref<Node> Root = Build(R"(
        <Node name="Page" size="400 400" position="100 200 5" scale="2">
          <Node name="Card" size="40 20" pivot="0 1"/>
        </Node>)");

    /// In the world it reaches from (100, 160) to (180, 200).
    RectTransform& Card = *Root->Find("Card")->Rectangle();
};

TEST_F(RectTest, TwinsDifferInWhetherTheyMindThePivot)
{
    // Both clamp y from -3 to 0. This one measures from the lower left corner: x = 100 + 0.25 * 80
    // = 120, y = 160.
    EXPECT_EQ(WorldPositionForNormalizedPointInRect(Card, {0.25f, -3}), Vector3(120, 160, 5));
    // This one takes the card's position for its centre, although the pivot is the upper left
    // corner: x = 100 + (0.25 - 0.5) * 80 = 80, y = 200 - 0.5 * 40 = 180.
    EXPECT_EQ(GameCore::WorldPositionForNormalizedPointInRect(Card, {0.25f, -3}), Vector3(80, 180, 5));
}

TEST_F(RectTest, EveryPivotTypeNamesItsPoint)
{
    const std::pair<PivotType, Vector2> cases[] = {
        {PivotType::TopLeft, {100, 200}},    {PivotType::TopCenter, {140, 200}},
        {PivotType::TopRight, {180, 200}},   {PivotType::CenterLeft, {100, 180}},
        {PivotType::Center, {140, 180}},     {PivotType::CenterRight, {180, 180}},
        {PivotType::BottomLeft, {100, 160}}, {PivotType::BottomCenter, {140, 160}},
        {PivotType::BottomRight, {180, 160}}};
    for (const auto& [type, point] : cases)
        EXPECT_EQ(GameCore::WorldPositionForPivot(Card, type), Vector3(point, 5));
}

TEST_F(RectTest, ScreenSpaceCountsFromTheTop)
{
    // Here y runs downwards on a screen 960 high: 960 - 200 = 760 and 960 - 160 = 800.
    EXPECT_EQ(GameCore::RectTransformToScreenSpace(Card), (Rect{{100, 760}, {180, 800}}));
}

TEST_F(RectTest, WorldPointMapsThroughTheCameraOntoTheRectangle)
{
    const Ref<Camera> camera = Build(R"(<Node position="10 10"><Camera/></Node>)")->GetComponent<Camera>();
    const Vector2 local = GameCore::WorldPositionToLocalRectPosition(camera->View().PointAt({0.25f, 1}), Card, *camera);
    // The view's point (0.25, 1) falls on the same fraction of the unscaled 40 by 20 card, counted
    // from its centre: (0.25 - 0.5) * 40 = -10 and (1 - 0.5) * 20 = 10.
    EXPECT_NEAR(local.x, -10, 0.001f);
    EXPECT_NEAR(local.y, 10, 0.001f);
}

TEST_F(RectTest, OneCornerOutsideTheViewportIsNotVisible)
{
    // In the page's units the card now ends at 158 + 40 = 198, just inside the edge at 200.
    Card.SetAnchoredPosition({158, 0});
    EXPECT_TRUE(GameCore::IsVisibleOnScreen(Card, *Root->Rectangle()));
    // Turned about its upper left corner, the card's lower right one moves to about 158 + 37.6 +
    // 6.8 = 202.4, past the edge, while the others stay inside.
    Card.Transform().SetLocalRotation(20);
    EXPECT_FALSE(GameCore::IsVisibleOnScreen(Card, *Root->Rectangle()));
}

TEST_F(RectTest, PathRunsFromTheRootDown)
{
    EXPECT_EQ(GameCore::GetHierarchyPath(Card.HostObject()), "Page/Card");
}
}
}
