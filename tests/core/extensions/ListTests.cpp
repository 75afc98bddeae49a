/*
 * Checks animated scrolling that brings an item of a list fully into view, and views that glide to
 * a new order within a layout group. Each test builds its canvas from markup, starts an animation
 * and moves time on with RunFor or RunFrames before it reads any moved position. The scrolling
 * tests tell distance from the position of the content, the reordering tests from the positions of
 * two views in one row.
 */
#include "core/errors/Errors.h"
#include "core/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"
#include "core/extensions/ScrollRectExtensions.h"
#include "engine/animation/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/CanvasTest.h"

namespace Vasker::Core
{
namespace
{
class ScrollToTest : public CanvasTest
{
protected:
    /// A view of 400 by 400 on items of 200 by 200, none of which has been laid out yet.
    void BuildList(Axis axis, int itemCount)
    {
        // The fitter lets the content grow with its items: ten of 200 make 2000, so a view of 400
        // can scroll by 1600 at most.
        const Ref<Node> canvas = BuildCanvas(axis == Axis::Horizontal ? R"(
            <Node size="400 400"><Image/><ScrollRect content="Content" horizontal="true"/>
              <Node name="Content" anchor="0 0.5" pivot="0 0.5">
                <HorizontalLayoutGroup/><ContentSizeFitter fitWidth="true"/>
              </Node>
            </Node>)"
                                                                      : R"(
            <Node size="400 400"><Image/><ScrollRect content="Content" vertical="true"/>
              <Node name="Content" anchor="0.5 1" pivot="0.5 1">
                <VerticalLayoutGroup/><ContentSizeFitter fitHeight="true"/>
              </Node>
            </Node>)");
        List = canvas->GetComponentInChildren<ScrollRect>();
        while (std::ssize(Items) < itemCount)
        {
            Items.push_back(List->Content()->HostObject().CreateChild("Item")->AddComponent<RectTransform>());
            Items.back()->SetSize({200, 200});
            // With the pivot off the centre, a scroll that took an item's position for its middle
            // would miss the expected distances.
            Items.back()->SetPivot({0.25f, 1});
        }
    }

    /// How far the content has moved from its beginning.
    float Scrolled() const
    {
        // A row scrolls towards negative x and a column towards positive y, while the other
        // component stays at 0, so one difference serves both.
        const Vector2 position = List->Content()->AnchoredPosition();
        return position.y - position.x;
    }

    void ScrollSidewaysTo(int item) { ScrollToEnsureFullyVisibleAnimatedHorizontal(List, Items[item], 0.5s, 20); }
    Task<> ScrollDownTo(int item) { return ScrollToEnsureFullyVisibleAnimatedVertical(List, Items[item], 0.5s, 20); }

    Ref<ScrollRect> List;
    std::vector<Ref<RectTransform>> Items;
};

/// An item, and how far the content has moved once that is in view.
constexpr std::pair<int, float> Tour[] = {{5, 820}, {5, 820}, {2, 380}, {9, 1600}, {8, 1580}, {0, 0}};

TEST_F(ScrollToTest, RowMovesOnlyAsFarAsNeeded)
{
    BuildList(Axis::Horizontal, 10);
    // Item 5 covers 1000 to 1200 and wants 20 to spare, so the content moves by 1220 - 400 = 820;
    // asking again moves nothing. Item 2 lies behind and needs 400 - 20 = 380. Item 9 would need
    // 1620 but the content ends at 1600, and item 0 stops at 0 instead of -20.
    for (const auto& [item, distance] : Tour)
    {
        ScrollSidewaysTo(item);
        RunFor(0.5s);
        EXPECT_NEAR(Scrolled(), distance, 0.1f) << item;
    }
}

TEST_F(ScrollToTest, ColumnDoesTheSameAndCanBeAwaited)
{
    BuildList(Axis::Vertical, 10);
    for (const auto& [item, distance] : Tour)
    {
        const Task<> scroll = ScrollDownTo(item);
        RunFor(0.4s);
        EXPECT_FALSE(scroll.IsDone());
        RunFor(0.1s);
        EXPECT_TRUE(scroll.IsDone());
        EXPECT_NEAR(Scrolled(), distance, 0.1f) << item;
    }
}

TEST_F(ScrollToTest, EasesOutAndGivesWayToALaterScroll)
{
    BuildList(Axis::Horizontal, 10);
    ScrollSidewaysTo(9);
    RunFor(0.25s);
    // Half the time covers three quarters of the 1600, since 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(Scrolled(), 1200, 0.1f);

    // Without a margin item 3 ends flush at 3 * 200 = 600. In the whole second that follows, the
    // first scroll would pull the content on to 1600 if it were still running.
    ScrollToEnsureFullyVisibleAnimatedHorizontal(List, Items[3], 0.1s);
    RunFor(1s);
    EXPECT_NEAR(Scrolled(), 600, 0.1f);
}

TEST_F(ScrollToTest, TakesOverFromAFling)
{
    BuildList(Axis::Horizontal, 10);
    Finger.Flick(ScreenCentre, {-150, 0});
    ASSERT_GT(List->Velocity(Axis::Horizontal), 0);
    ScrollSidewaysTo(1);
    RunFor(2s);
    // Item 1 begins at 200, less the margin of 20. Speed left over from the flick would carry the
    // content on from there.
    EXPECT_NEAR(Scrolled(), 180, 0.1f);
}

TEST_F(ScrollToTest, ContentThatFitsOrAMissingTargetChangesNothing)
{
    BuildList(Axis::Vertical, 2);
    // Tied to the same list, this tween shows whether a call with nothing to scroll still stops
    // what runs there.
    const Subscription other = Interval(1s).WithTarget(*List).Play();
    EXPECT_TRUE(ScrollDownTo(1).IsDone());
    ScrollToEnsureFullyVisibleAnimatedHorizontal(List, nullptr, 1s);
    ScrollToEnsureFullyVisibleAnimatedHorizontal(nullptr, Items[0], 1s);
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(ScrollToTest, WaitEndsWhenTheListGoes)
{
    BuildList(Axis::Vertical, 10);
    Task<> scroll = ScrollDownTo(9);
    RunFrames(3);
    List->HostObject().DestroyImmediate();
    RunFrames();
    ASSERT_TRUE(scroll.IsDone());
    EXPECT_NO_THROW(std::move(scroll).Result());
}

class ReorderTest : public CanvasTest
{
protected:
    // A reorder gives the row a LayoutElement for as long as it lasts. However it ends, that must
    // be gone and the group and fitter enabled, or the row would no longer follow its children.
    void ExpectGroupBackAtWork() const
    {
        EXPECT_TRUE(Group->IsEnabled());
        EXPECT_TRUE(Row->GetComponent<ContentSizeFitter>()->IsEnabled());
        EXPECT_FALSE(Row->GetComponent<LayoutElement>());
    }

    // A covers 0 to 100 and B 100 to 400, so their middles are at 50 and 250. With B first, B is
    // at 150 and A at 350. The fields below read Row, so it must be declared before them.
    const Ref<Node> Row = BuildCanvas(R"(
        <Node name="Row"><HorizontalLayoutGroup/><ContentSizeFitter fitWidth="true"/>
          <Node name="A" size="100 100"/><Node name="B" size="300 100"/>
        </Node>)")
                              ->Find("Row");
    const Ref<LayoutGroup> Group = Row->GetComponent<LayoutGroup>();
    const Ref<RectTransform> A = Row->Find("A")->Rectangle();
    const Ref<RectTransform> B = Row->Find("B")->Rectangle();
};

TEST_F(ReorderTest, ViewsGlideToTheirNewPlacesInAGroupOfFrozenSize)
{
    const Task<> reorder = AnimateViewPositions(Group, {B, A}, 1s);
    EXPECT_EQ(A->AnchoredPosition().x, 50);
    RunFor(0.5s);
    // Halfway, A is at (50 + 350) / 2 and B at (250 + 150) / 2, so both are at 200.
    EXPECT_NEAR(A->AnchoredPosition().x, 200, 0.1f);
    EXPECT_NEAR(B->AnchoredPosition().x, 200, 0.1f);
    EXPECT_EQ(Row->GetComponent<LayoutElement>()->Measure(Axis::Horizontal).Preferred, 400);

    RunFor(0.5s);
    EXPECT_TRUE(reorder.IsDone());
    EXPECT_EQ(A->AnchoredPosition().x, 350);
    ExpectGroupBackAtWork();
}

TEST_F(ReorderTest, GroupIsBackAtWorkWhenTheTaskIsEndedHalfWay)
{
    AnimateViewPositions(Group, {B, A}, 1s).AddTo(Scope);
    RunFor(0.5s);
    // This stops the glide with A near 200, yet the new order holds and the group then puts A at
    // 350.
    Scope.Clear();
    RunFrames(2);
    EXPECT_EQ(A->AnchoredPosition().x, 350);
    ExpectGroupBackAtWork();
}

TEST_F(ReorderTest, LastOfOverlappingOrdersHolds)
{
    AnimateViewPositions(Group, {B, A}, 1s).AddTo(Scope);
    RunFor(0.5s);
    AnimateViewPositions(Group, {A, B}, 1s).AddTo(Scope);
    // The first order would end at 1 s, in the middle of the second, which ends at 1.5 s. The
    // check at 1.6 s comes after both.
    RunFor(1.1s);
    EXPECT_EQ(A->AnchoredPosition().x, 50);
    ExpectGroupBackAtWork();
}

TEST_F(ReorderTest, GroupMayGoMeanwhileButMustExistAtFirst)
{
    AnimateViewPositions(Group, {B, A}, 1s).AddTo(Row->Lifetime());
    AnimateViewPositions(Group, {A, B}, 1s).AddTo(Scope);
    Row->Destroy();
    RunFor(1.1s);
    // By now the group is destroyed, so a new call fails even with no views to move.
    EXPECT_THROW(AnimateViewPositions(Group, {}, 1s).Result(), ArgumentError);
}
}
}
