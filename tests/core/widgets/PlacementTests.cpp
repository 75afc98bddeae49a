/*
 * Checks components that place or scale rectangles: a layout that wraps items into rows, a scale
 * for narrow screens, an alignment of a horizontal group, and a panel kept inside the screen's
 * safe area. Each test builds a canvas from markup, changes the device or the nodes, runs frames
 * and compares positions. World rectangles are written as lower left and upper right corners, with
 * y growing upwards.
 */
#include "core/widgets/SafeArea.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/LayoutGroup.h"
#include "support/Allocations.h"
#include "support/CanvasTest.h"
#include "support/LogCapture.h"

#include <glm/geometric.hpp>

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;

class FlowLayoutTest : public CanvasTest
{
protected:
    void BuildFlow(const std::string& children, const std::string& attributes = "")
    {
        Flow = BuildCanvas(R"(<Node name="Flow" size="400 400"><SuperFlowLayoutGroup )" + attributes + "/>" + children +
                           "</Node>")
                   ->Find("Flow");
    }

    /// The middle of each active child rectangle, from the group's upper left corner.
    std::vector<Vector2> Places() const
    {
        std::vector<Vector2> places;
        for (const auto& child : Flow->Children())
        {
            // Local positions count from the middle of the 400 by 400 group, whose upper left
            // corner is at (-200, 200). A child in the middle therefore becomes (200, -200), and y
            // falls on the way down.
            if (child->IsActive() && child->Rectangle())
                places.push_back(Vector2{child->LocalPosition()} - Vector2{-200, 200});
        }
        return places;
    }

    const std::string Item = R"(<Node size="100 50"/>)";
    Ref<Node> Flow;
};

TEST_F(FlowLayoutTest, CentresRowsOfThreeAndSkipsWhatIsHiddenOrNoRectangle)
{
    // Seven items count, in rows of three, three and one; the hidden node and the one without a
    // rectangle leave no gap.
    BuildFlow(Item + R"(<Node size="100 50" active="false"/><Node/>)" + Item + Item + Item + Item + Item + Item);
    // Three widths of 100 and two gaps of 10 make 320, so a row starts at (400 - 320) / 2 = 40 and
    // its first middle is at 90. Rows are 50 + 10 = 60 apart.
    EXPECT_EQ(Places(), (std::vector<Vector2>{
                            {90, -35}, {200, -35}, {310, -35}, {90, -95}, {200, -95}, {310, -95}, {200, -155}}));
}

TEST_F(FlowLayoutTest, ItemThatIsTooWideIsNarrowedAndSitsAlone)
{
    BuildFlow(R"(<Node size="100 80"/>)" + Item + R"(<Node name="Wide" size="900 20" scale="3"/>)" + Item,
              R"(paddingLeft="30" spacingY="5")");
    // With 30 on the left and 10 on the right the rows centre on 210. Items hang from the top of
    // their row, so heights of 80 and 50 give -50 and -35. The next row starts at 10 + 80 + 5 =
    // 95, so the middle of the wide item is at -105.
    EXPECT_EQ(Places(), (std::vector<Vector2>{{155, -50}, {265, -35}, {210, -105}, {210, -145}}));
    // Narrowed to the room between the paddings, 400 - 30 - 10 = 360; the scale of 3 is reset to 1
    // as well.
    EXPECT_EQ(Flow->Find("Wide")->Rectangle()->Size(), Vector2(360, 20));
    EXPECT_EQ(Flow->Find("Wide")->LocalScale(), Vector3{1});
}

TEST_F(FlowLayoutTest, RowTakesOneItemAtLeastAndChangesShowWhenEnabledAgain)
{
    BuildFlow(Item + Item, R"(maxItemsPerRow="0")");
    Flow->Children().front()->DestroyImmediate();
    RunFrames();
    // A limit of 0 works like 1, so the second item sat in a row of its own. It stays there after
    // the first is destroyed; only enabling the group again moves it up.
    EXPECT_THAT(Places(), ElementsAre(Vector2(200, -95)));

    Flow->SetActive(false);
    Flow->SetActive(true);
    EXPECT_THAT(Places(), ElementsAre(Vector2(200, -35)));
}

using PlacementTest = CanvasTest;

TEST_F(PlacementTest, ScalesDownOnlyOnScreensNarrowerThanDesigned)
{
    // 1080 / 2400 is 0.45 and 540 / 960 is 0.5625, so the first scale is 0.45 / 0.5625 = 0.8. A
    // wider screen is not scaled up beyond 1.
    const std::pair<Vector2Int, float> cases[] = {{{1080, 2400}, 0.8f}, {{540, 960}, 1}, {{768, 1024}, 1}};
    for (const auto& [screen, scale] : cases)
    {
        Device.Display().Resize(screen);
        const Ref<Node> canvas =
            BuildCanvas(R"(<Node name="Art" scale="3"><ScaleDownToFitPreferredRatio canvasParent=".."/></Node>)");
        // Only x and y are replaced; z keeps the 3 from the markup.
        EXPECT_EQ(canvas->Find("Art")->LocalScale(), Vector3(scale, scale, 3));
    }
}

TEST_F(PlacementTest, GroupIsAlignedAnewAlsoWhenHiddenHalfWay)
{
    const Ref<Node> row = BuildCanvas(
                              R"(
        <Node name="Row" size="400 100"><HorizontalLayoutGroup/><AlignHorizontalGroup/>
          <Node name="A" size="100 100"/>
        </Node>)")
                              ->Find("Row");
    const Ref<RectTransform> item = row->Find("A")->Rectangle();
    // Moves the item away, so that only a real alignment can bring it to the expected place.
    item->SetAnchoredPosition({7, 7});
    RunFrames();
    EXPECT_FALSE(row->GetComponent<LayoutGroup>()->IsEnabled());

    // The row is hidden while its layout group is switched off. Shown again, it must still end
    // with the item in the middle of the 400 by 100 row, at (200, -50) from the upper left.
    row->SetActive(false);
    RunFrames();
    row->SetActive(true);
    RunFrames();
    EXPECT_EQ(item->AnchoredPosition(), Vector2(200, -50));
}

class SafeAreaTest : public CanvasTest
{
protected:
    // Set before a panel is built: 120 pixels are cut off at the bottom and 240 at the top, which
    // leaves y from 120 to 720 on a screen 960 high.
    SafeAreaTest() { Device.Display().SetUnsafeMargins(120, 240); }

    Ref<RectTransform> BuildPanel(const std::string& attributes)
    {
        return Build(R"(<Node><Canvas/><Node name="Panel" inset="0"><SafeArea )" + attributes + "/></Node></Node>")
            ->Find("Panel")
            ->Rectangle();
    }
};

TEST_F(SafeAreaTest, FitsAtOnceAndFollowsEachChangeOnce)
{
    LogCapture lines{LogLevel::Info};
    const Ref<RectTransform> panel = BuildPanel(R"(Logging="true")");
    // No frame has been run yet, so the panel is fitted as soon as it is built.
    EXPECT_EQ(panel->WorldRect(), (Rect{{0, 120}, {540, 720}}));
    RunFrames(3);
    EXPECT_EQ(AllocationsOf([this] { RunFrames(5); }), 0);
    // One line after eight frames: an unchanged area is neither applied nor logged again.
    EXPECT_THAT(lines.Take(),
                ElementsAre("New safe area applied to Panel: x=0, y=120, w=540, h=600 on full extents w=540, h=960"));

    Device.Display().Resize({0, 0});
    RunFrames();
    // A screen without size is passed over, and the anchors keep their last value, 720 / 960 =
    // 0.75. Dividing by the new size would spoil them.
    EXPECT_EQ(panel->AnchorMax(), Vector2(1, 0.75f));

    Device.Display().Resize({1080, 1920});
    RunFrames();
    // The margins are in pixels and don't grow with the screen, so the top is 1920 - 240 = 1680.
    EXPECT_EQ(panel->WorldRect(), (Rect{{0, 120}, {1080, 1680}}));
}

TEST_F(SafeAreaTest, AxisThatDoesNotConformReachesTheEdges)
{
    EXPECT_EQ(BuildPanel(R"(ConformY="false")")->WorldRect(), (Rect{{0, 0}, {540, 960}}));
    EXPECT_EQ(BuildPanel(R"(ConformX="false")")->WorldRect(), (Rect{{0, 120}, {540, 720}}));
}

TEST_F(SafeAreaTest, SimulatedPhoneReplacesTheDevicesAreaInEitherOrientation)
{
    using enum SafeArea::SimDevice;
    // Sim is static and would otherwise carry a simulated phone over into later tests, even after
    // a failure here.
    const ScopeExit restore{[] { SafeArea::Sim = None; }};
    const Ref<RectTransform> panel = BuildPanel("");
    // The two Pixel entries mirror each other: 171 is cut off on the left in one, and 2960 - 2789
    // = 171 on the right in the other. With None the device's own margins apply again.
    const std::tuple<SafeArea::SimDevice, Vector2Int, Rect> cases[] = {
        {iPhoneX, {750, 1624}, {{0, 68}, {750, 1536}}},
        {iPhoneXsMax, {896, 414}, {{44, 21}, {852, 414}}},
        {Pixel3XL_LSL, {2960, 1440}, {{171, 0}, {2960, 1440}}},
        {Pixel3XL_LSR, {2960, 1440}, {{0, 0}, {2789, 1440}}},
        {None, {540, 960}, {{0, 120}, {540, 720}}}};
    for (const auto& [phone, screen, expected] : cases)
    {
        SafeArea::Sim = phone;
        Device.Display().Resize(screen);
        RunFrames();
        EXPECT_NEAR(glm::distance(panel->WorldRect().Min, expected.Min), 0, 0.01);
        EXPECT_NEAR(glm::distance(panel->WorldRect().Max, expected.Max), 0, 0.01);
    }
}

TEST_F(SafeAreaTest, NodeThatIsNoRectangleIsReportedAndDestroyed)
{
    const Ref<Node> node = Build(R"(<Node name="Plain"><SafeArea/></Node>)");
    RunFrames();
    // The reference turns false because the whole node is destroyed, not just the component.
    EXPECT_FALSE(node);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot apply safe area - no RectTransform found on Plain"));
}
}
}
