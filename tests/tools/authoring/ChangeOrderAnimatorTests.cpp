/*
 * Checks an animation that slides the views of a horizontal layout to a new order and then hands
 * them back to the layout. Three views of 100 wide stand in a row that fits its content, so each
 * place is a round number. The tests sample the places in mid-slide and at the end, then cut the
 * slide off, destroy the container, and pass wrong arguments.
 */
#include "authoring/reorder/ChangeOrderAnimator.h"
#include "core/errors/Errors.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "support/CanvasTest.h"

namespace Vasker::Authoring
{
namespace
{
using namespace ChangeOrderAnimator;
using namespace testing;
using namespace std::chrono_literals;

class ChangeOrderAnimatorTest : public CanvasTest
{
protected:
    std::vector<float> Places() const
    {
        // In the fixed order A, B, C, whatever their order in the row, so a reordering shows as
        // changed numbers.
        return {A->AnchoredPosition().x, B->AnchoredPosition().x, C->AnchoredPosition().x};
    }

    bool IsLaidOut() const
    {
        return Row->GetComponent<HorizontalLayoutGroup>()->IsEnabled() &&
               Row->GetComponent<ContentSizeFitter>()->IsEnabled();
    }

    // The fitter widens the row from 10 to 300, and the centres of the views come to 50, 150 and
    // 250. It is declared before A, B and C because they are looked up in it.
    Ref<Node> Row = BuildCanvas(R"(<Node name="Row" size="10 80">
        <HorizontalLayoutGroup/><ContentSizeFitter fitWidth="true"/>
        <Node name="A" size="100 80"/><Node name="B" size="100 80"/><Node name="C" size="100 80"/></Node>)")
                        ->Find("Row");
    Ref<RectTransform> A = Row->Find("A")->Rectangle();
    Ref<RectTransform> B = Row->Find("B")->Rectangle();
    Ref<RectTransform> C = Row->Find("C")->Rectangle();
};

TEST_F(ChangeOrderAnimatorTest, ViewsSlideToTheirNewPlacesWhileTheContainerKeepsItsSize)
{
    // In the new order C goes to 50, A to 150 and B to 250, but at the start nothing has moved.
    const Task<> task = AnimateViewPositions({C, A, B}, Row->Rectangle(), 1s);
    EXPECT_THAT(Places(), ElementsAre(50, 150, 250));

    RunFor(0.5s);
    EXPECT_THAT(Places(), ElementsAre(AllOf(Gt(50), Lt(150)), AllOf(Gt(150), Lt(250)), AllOf(Gt(50), Lt(250))));
    EXPECT_EQ(Row->Rectangle()->Size(), (Vector2{300, 80}));
    // A layout element holds the width at 300 during the slide, and is gone once it ends.
    EXPECT_EQ(Row->GetComponent<LayoutElement>()->Measure(Axis::Horizontal).Preferred, 300);
    EXPECT_FALSE(task.IsDone());

    // Makes 1.05 seconds in all, just past the end of the slide.
    RunFor(0.55s);
    EXPECT_TRUE(task.IsDone() && IsLaidOut());
    EXPECT_THAT(Places(), ElementsAre(150, 250, 50));
    EXPECT_FALSE(Row->GetComponent<LayoutElement>());
}

TEST_F(ChangeOrderAnimatorTest, ASlideThatIsCutOffGivesTheLayoutBackAndLeavesTheContainersOwnElement)
{
    const Ref<LayoutElement> own = Row->AddComponent<LayoutElement>();
    // C isn't among the views to slide, so it is at its new place, 50, at once.
    AnimateViewPositions({A, B}, {C, A, B}, Row->Rectangle(), 1s).AddTo(Scope);
    EXPECT_THAT(Places(), ElementsAre(50, 150, 50));
    RunFor(0.2s);

    // Ends the slide after 0.2 of its 1 second; the layout then puts the views at their final
    // places.
    Scope.Dispose();
    RunFrames();

    EXPECT_TRUE(own && IsLaidOut());
    EXPECT_THAT(Places(), ElementsAre(150, 250, 50));
}

TEST_F(ChangeOrderAnimatorTest, TheContainerMayGoMeanwhile)
{
    Task<> task = AnimateViewPositions({C, A, B}, Row->Rectangle(), 1s);
    // Takes the three views along, as they are its children. The task must still finish, and
    // without an exception.
    Row->Destroy();
    RunFor(1.1s);

    ASSERT_TRUE(task.IsDone());
    EXPECT_NO_THROW(std::move(task).Result());
}

TEST_F(ChangeOrderAnimatorTest, AWrongArgumentIsNamedAndChangesNothing)
{
    // Defers the call, so that the matcher can run it, and asks for the result, which throws what
    // the task failed with.
    const auto call = [](Views views, Views sorted, Ref<RectTransform> container) {
        return [=] { AnimateViewPositions(views, sorted, container, 1s).Result(); };
    };
    const auto names = [](std::string name) {
        return Throws<ArgumentError>(Property(&ArgumentError::Parameter, name));
    };

    EXPECT_THAT(call({A, nullptr}, {B, A}, Row->Rectangle()), names("views"));
    EXPECT_THAT(call({A, B}, {B, nullptr}, Row->Rectangle()), names("sortedViews"));
    EXPECT_THAT(call({A, B}, {B, A}, nullptr), names("container"));
    // C is a valid rectangle but has no layout group, so this is a different error from a null
    // container.
    EXPECT_THAT(call({A, B}, {B, A}, C), ThrowsMessage<std::logic_error>(HasSubstr("HorizontalLayoutGroup")));
    EXPECT_TRUE(IsLaidOut() && A->HostObject().SiblingIndex() == 0);
}
}
}
