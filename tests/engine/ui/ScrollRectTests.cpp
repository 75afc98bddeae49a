/*
 * Drives a ScrollRect with simulated fingers, mouse and wheel on a test canvas and checks where
 * its content ends up. The fixture builds one list with a button; a test moves a pointer, runs
 * frames and reads the offset through Scrolled. Pointer distances are pixels and offsets are
 * canvas units, two to a pixel, and a finger's drag first spends Threshold. Row is a nested view
 * that passes vertical drags to the list. A separate test steps ScrollMotion without a scene.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "support/CanvasTest.h"

namespace Vasker::Engine
{
namespace
{
/// The pixels of a drag that move nothing.
constexpr float Threshold = 12;

/// A list at its top, with 2000 units more to see and a button in the middle of the screen.
const std::string ListXml = R"(
    <Node name="List" size="800 1000"><Image/><ScrollRect content="Content" vertical="true"/>
      <Node name="Content" anchor="0 1 1 1" pivot="0.5 1" size="0 3000">
        <Node name="Item" anchor="0.5 1" position="0 -1500" size="400 3000"><Image/><Button/></Node>
      </Node>
    </Node>)";

/// Hands vertical drags to the view around it.
class Row final : public ScrollRect
{
    void OnBeginDrag(const PointerEventData& event) override
    {
        // Strict, so an exact diagonal counts as horizontal and stays with the row.
        const bool isVertical = std::abs(event.Delta.x) < std::abs(event.Delta.y);
        // The search starts at the parent, or the row would find itself. The choice holds until
        // the next drag begins, and a row needs a ScrollRect above it, since the result is used
        // unchecked.
        _taker = isVertical ? HostObject().Parent()->GetComponentInParent<ScrollRect>() : this;
        // Naming ScrollRect makes the call non-virtual. When the taker is the row itself, a plain
        // call would come back here without end.
        _taker->ScrollRect::OnBeginDrag(event);
    }

    void OnDrag(const PointerEventData& event) override { _taker->ScrollRect::OnDrag(event); }
    void OnEndDrag(const PointerEventData& event) override { _taker->ScrollRect::OnEndDrag(event); }

    Ref<ScrollRect> _taker;
};

const Registered<Row> Registration{"Row"};

class ScrollRectTest : public CanvasTest
{
protected:
    ScrollRectTest()
    {
        Item->Clicked().Subscribe([this] { ++Clicks; }).AddTo(Scope);
    }

    /// Canvas units from the top.
    float Scrolled() const { return List->Content()->AnchoredPosition().y; }

    Ref<ScrollRect> AddRow()
    {
        const Ref<Node> row = ActiveScene().Instantiate(*Read(R"(
            <Node anchor="0.5 1" position="0 -500" size="800 300"><Image/><Row content="Content" horizontal="true"/>
              <Node name="Content" anchor="0 0 0 1" pivot="0 0.5" size="1800 0"/>
            </Node>)"));
        // The position in the XML is relative to the list's content, so parenting has to keep the
        // local values. The row's centre then lies 500 below the top of the 1000 high list, right
        // under ScreenCentre.
        row->SetParent(&List->Content()->Transform(), Keep::LocalPlacement);
        RunFrames();
        return row->GetComponent<ScrollRect>();
    }

    // Has to stay above List and Item, which are looked up in it.
    const Ref<Node> Root = BuildCanvas(ListXml);
    const Ref<ScrollRect> List = Root->GetComponentInChildren<ScrollRect>();
    const Ref<Button> Item = Root->GetComponentInChildren<Button>();
    int Clicks = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongItsAxisAndCancelsTheButton)
{
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, 100 + Threshold});
    Finger.MoveBy({30, 0});
    EXPECT_EQ(Item->TargetGraphic()->Tint(), Item->Colors().Normal);

    Finger.Up();
    RunFor(1s);
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
    EXPECT_EQ(List->Content()->AnchoredPosition().x, 0);
    // The top counts as 1, so this is 1 - 200 / 2000.
    EXPECT_NEAR(List->NormalizedPosition(Axis::Vertical), 0.9f, 1e-4f);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ScrollRectTest, ContentStaysUnderTheFingerInAMirroredAndScaledCameraCanvas)
{
    Root->DestroyImmediate();
    const Ref<Node> world = Build(R"(<Node><Node name="Eye" position="7 3"><Camera/></Node>
        <Node name="Ui"><Canvas mode="Camera" camera="../Eye"/><GraphicRaycaster/>)" +
                                  ListXml + "</Node></Node>");
    world->Find("Ui/List")->SetLocalScale({1, -0.5f, 1});
    RunFrames();

    const Ref<Node> item = world->Find("Ui/List/Content/Item");
    const float before = Hand::At(item).y;
    // In the mirrored list a finger going down the screen pulls the content away from its top, not
    // past it.
    Finger.Drag(ScreenCentre, {0, -100 - Threshold});
    RunFor(1s);
    EXPECT_NEAR(Hand::At(item).y - before, -100, 0.1f);
}

TEST_F(ScrollRectTest, FlingCoastsOnUntilAPressCatchesItWithoutClicking)
{
    Finger.Flick(ScreenCentre, {0, 100});
    const float released = Scrolled();
    RunFor(0.3s);
    EXPECT_GT(Scrolled(), released + 300);

    // This press is spent on stopping the list, so only the next tap reaches the button.
    Finger.Tap(ScreenCentre);
    const float caught = Scrolled();
    RunFor(0.3s);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(Clicks, 0);

    Finger.Tap(ScreenCentre);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ScrollRectTest, GivesWayAtAnEndAndSpringsBack)
{
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, -200 - Threshold});
    // The 200 pixels past the threshold would be 400 units if the content kept up, but beyond the
    // end it lags behind.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-220)));

    Finger.MoveBy({0, 200});
    // The stretch follows from the finger's whole way, so going back the same 200 pixels leaves
    // none.
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    Finger.MoveBy({0, -200});
    Finger.Up();
    RunFor(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollRectTest, StopsDeadAtAnEndUnlessElastic)
{
    *List->Fields().Find("elastic")->As<bool>() = false;
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, -100});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // The finger ends 300 pixels above its start, about 600 units, so its speed has to carry the
    // list the rest of the way to 2000.
    Finger.MoveBy({0, 400}, 0.1s);
    Finger.Up();
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        ASSERT_LE(Scrolled(), 2000.01f);
    EXPECT_NEAR(Scrolled(), 2000, 0.01f);
}

TEST(ScrollMotionTest, TakesTheSameWayAtAnyFrameRate)
{
    const auto offsetAfter = [](float seconds, float velocity, int framesPerSecond) {
        ScrollMotion motion{0, velocity};
        for (int frame = 0; frame < std::lround(seconds * static_cast<float>(framesPerSecond)); ++frame)
            motion.Coast(1.0f / static_cast<float>(framesPerSecond), {0, 1000}, true);
        return motion.Offset;
    };

    // Twenty steps of 0.2 s against 960 short ones, so Coast can't simply add velocity times step.
    EXPECT_NEAR(offsetAfter(4, 1500, 5), offsetAfter(4, 1500, 240), 0.1f);
    EXPECT_GT(offsetAfter(0.4f, 5000, 240), 1020) << "in the middle of the bounce";
    EXPECT_NEAR(offsetAfter(0.4f, 5000, 5), offsetAfter(0.4f, 5000, 240), 0.1f);
    // Compared exactly, because a finished bounce has to land on the limit itself.
    EXPECT_EQ(offsetAfter(2, 5000, 60), 1000);
}

TEST_F(ScrollRectTest, NormalizedPositionSeesContentThatWasJustAdded)
{
    Root->DestroyImmediate();
    const Ref<Node> root = BuildCanvas(R"(
        <Node size="500 100"><ScrollRect content="View/Content" viewport="View" horizontal="true"/>
          <Node name="View" inset="50 0 50 0">
            <Node name="Content" size="0 100" pivot="0 0.5"><HorizontalLayoutGroup/><ContentSizeFitter fitWidth="true"/></Node>
          </Node>
        </Node>)");
    const Ref<ScrollRect> row = root->GetComponentInChildren<ScrollRect>();
    const auto leftEdge = [&] { return row->Content()->Transform().LocalPosition().x; };
    // The view is 500 - 50 - 50 = 400 wide, so its left edge is 200 left of its centre.
    EXPECT_EQ(leftEdge(), -200) << "content that fits lies where its pivot says, from the first frame on";
    EXPECT_EQ(row->NormalizedPosition(Axis::Horizontal), 0);

    // As while its window pops up.
    row->Transform().SetLocalScale(0);
    for (int slot = 0; slot < 10; ++slot)
        row->Content()->HostObject().CreateChild("Slot")->AddComponent<RectTransform>();
    // No frame has run since the slots were added, so a width remembered from before would leave
    // nothing to scroll.
    row->SetNormalizedPosition(Axis::Horizontal, 1);
    RunFrames();
    // Ten slots make the content 1000 wide, 600 more than the view: -200 - 600 = -800.
    EXPECT_EQ(leftEdge(), -800);
}

TEST_F(ScrollRectTest, SwitchedOffItStandsStill)
{
    Finger.Flick(ScreenCentre, {0, 100});
    List->SetEnabled(false);
    const float frozen = Scrolled();
    const Ref<ScrollRect> row = AddRow();
    // The row passes this vertical flick straight to the list's handlers, although the list is
    // off.
    Finger.Flick(Hand::At(&row->HostObject()), {0, 100});

    List->SetEnabled(true);
    RunFor(0.5s);
    EXPECT_EQ(Scrolled(), frozen);
}

TEST_F(ScrollRectTest, SecondFingerNeitherDragsNorClicks)
{
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, 50 + Threshold});
    SecondFinger.Drag(ScreenCentre, {0, 100});
    SecondFinger.Tap(ScreenCentre);
    Finger.MoveBy({0, 50});
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ScrollRectTest, RowHandsVerticalDragsAndTheWheelToTheList)
{
    const Ref<ScrollRect> row = AddRow();
    Finger.Drag(ScreenCentre, {-100 - Threshold, 0});
    Finger.Drag(ScreenCentre, {0, 25 + Threshold});
    EXPECT_NEAR(Scrolled(), 50, 0.1f);

    Mouse.MoveTo(ScreenCentre);
    Device.Input().Wheel(-1);
    RunFrames();
    // One notch is worth 160 units: 50 + 160 = 210.
    EXPECT_NEAR(Scrolled(), 210, 0.1f);
    // The row keeps the 200 of its 1000 hidden units from the first drag.
    EXPECT_NEAR(row->NormalizedPosition(Axis::Horizontal), 0.2f, 1e-4f);

    Device.Input().Wheel(30);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ListLetsGoWhenTheRowThatPassedItADragIsDestroyed)
{
    const Ref<ScrollRect> row = AddRow();
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, -100});
    ASSERT_LT(Scrolled(), -50);

    // The finger stays down, so the list has to learn from the row's end that the drag is over.
    row->HostObject().Destroy();
    RunFor(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}
}
}
