/*
 * Checks how a horizontal row inside a vertical list shares drags with it: the direction in which
 * a drag begins decides which of the two moves until the finger is lifted. The tests lay out a
 * list with one row in the middle of the screen, play finger movements on it and compare how far
 * each content has scrolled. One pixel of movement is two canvas units here.
 */
#include "core/utils/HorizontalScrollPassThrough.h"
#include "support/CanvasTest.h"

namespace Vasker::Core
{
namespace
{
/// A row in the middle of the screen, in a list that is at its top.
class HorizontalScrollPassThroughTest : public CanvasTest
{
protected:
    // In canvas units. The first 12 pixels of a drag move nothing.
    float ListScrolled() const { return List->Content()->AnchoredPosition().y; }
    // The content moves to the left as the row scrolls on, so the sign is turned to make progress
    // positive.
    float RowScrolled() const { return -Row->Content()->AnchoredPosition().x; }

    const Ref<Node> Root = BuildCanvas(R"(
        <Node size="800 1000"><ScrollRect content="Content" vertical="true"/>
          <Node name="Content" anchor="0 1 1 1" pivot="0.5 1" size="0 9000">
            <Node anchor="0.5 1" position="0 -500" size="800 1000">
              <Image/><HorizontalScrollPassThrough content="Content" horizontal="true"/>
              <Node name="Content" anchor="0 0 0 1" pivot="0 0.5" size="1800 0"/>
            </Node>
          </Node>
        </Node>)");
    const Ref<ScrollRect> List = Root->GetComponentInChildren<ScrollRect>();
    // The row is found by its own class but held as a ScrollRect, which is enough to read its
    // content.
    const Ref<ScrollRect> Row = Root->GetComponentInChildren<HorizontalScrollPassThrough>();
};

TEST_F(HorizontalScrollPassThroughTest, WayADragBeginsDecidesWhoKeepsIt)
{
    Finger.Down(ScreenCentre);
    // Of the 62 pixels, 12 are used up before the drag takes hold. The other 50 scroll the list by
    // 100 units, and the sideways move after them no longer reaches the row.
    Finger.MoveBy({0, 62});
    Finger.MoveBy({-100, 0});
    // The finger rests before it lifts, so that no fling is added to the 100.
    RunFor(0.3s);
    Finger.Up();
    EXPECT_NEAR(ListScrolled(), 100, 0.1f);
    EXPECT_EQ(RowScrolled(), 0);

    // Exactly diagonal.
    Finger.Down(ScreenCentre);
    // Equal parts of both directions count as horizontal. The row takes the drag, and the 100
    // pixels upwards that follow leave the list where it was.
    Finger.MoveTo(ScreenCentre + Vector2{-40, 40});
    Finger.MoveBy({0, 100});
    EXPECT_NEAR(ListScrolled(), 100, 0.1f);
    EXPECT_GT(RowScrolled(), 50);
}

TEST_F(HorizontalScrollPassThroughTest, FlingsTheListAndAPressCatchesIt)
{
    Finger.Flick(ScreenCentre, {0, 80});
    EXPECT_GT(std::abs(List->Velocity(Axis::Vertical)), 500);

    Finger.Down(ScreenCentre);
    EXPECT_EQ(List->Velocity(Axis::Vertical), 0);
}

TEST_F(HorizontalScrollPassThroughTest, SecondFingerLeavesTheFirstOnesDragWithTheList)
{
    Finger.Down(ScreenCentre);
    Finger.MoveBy({0, 62});
    // A tap by another finger in the middle of the drag must not end it: the 50 pixels after it
    // add another 100 units to the first 100.
    SecondFinger.Tap(ScreenCentre);
    Finger.MoveBy({0, 50});
    EXPECT_NEAR(ListScrolled(), 200, 0.1f);
}

TEST_F(HorizontalScrollPassThroughTest, VerticalDragGoesNowhereWithoutAList)
{
    // With no list to pass the drag to, the row still leaves it alone and ignores its sideways
    // part of 30 pixels.
    List->DestroyImmediate();
    Finger.Drag(ScreenCentre, {-30, 100});
    EXPECT_EQ(RowScrolled(), 0);
}
}
}
