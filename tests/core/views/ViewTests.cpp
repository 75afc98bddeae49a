/*
 * Checks how views tie subscriptions to their lifetime, show text, pass on pointer events and
 * display progress as a row of toggles. Nodes come from markup, and what counts is the visible
 * state or the list of events heard. Destroying a view is the common end: its bindings stop, its
 * streams finish, and what it last displayed stays as it was.
 */
#include "core/views/DraggableBehaviour.h"
#include "core/views/ProgressTogglesView.h"
#include "core/views/TextButtonView.h"
#include "core/views/TextView.h"
#include "engine/reactive/ReactiveProperty.h"
#include "support/CanvasTest.h"

#include <fmt/core.h>

namespace Vasker::Core
{
namespace
{
using ViewTest = CanvasTest;

TEST_F(ViewTest, BindingsOutlastHidingAndEndWithAViewThatNeverWoke)
{
    // Inactive from the start, so its three components never wake before they are destroyed.
    const Ref<Node> node = Build(R"(<Node active="false"><TextButtonView/><TextView/><DisposableBehaviour/></Node>)");
    const Ref<Node> shown = Build("<Node><TextView/></Node>");
    int ended = 0;
    for (CompositeDisposable* scope :
         {&node->GetComponent<IButtonView>()->Disposable(), &node->GetComponent<TextView>()->Disposable(),
          &node->GetComponent<DisposableBehaviour>()->Disposable(), &shown->GetComponent<IViewBase>()->Disposable()})
        Subscription::OnDispose([&ended] { ++ended; }).AddTo(*scope);

    // Hiding a view keeps its bindings, so they still work when it is shown again.
    shown->GetComponent<IViewBase>()->SetActive(false);
    EXPECT_FALSE(shown->IsActive());
    EXPECT_EQ(ended, 0);

    node->DestroyImmediate();
    shown->DestroyImmediate();
    // Three scopes belong to components that never woke and one to the hidden view; all of them
    // must be closed.
    EXPECT_EQ(ended, 4);
}

TEST_F(ViewTest, TextViewShowsTheTextOrOnlyItsIcon)
{
    struct Case
    {
        std::string Fields;
        std::vector<std::string> Arguments;
        std::string Shown;
    };
    // With takeOnlyIcon the first argument replaces the text, so "icon" is shown and "5" ignored.
    // Without arguments, or without a label in the text field, the old text stays.
    for (const auto& [fields, arguments, shown] :
         {Case{R"(text=".")", {"icon"}, "new"}, Case{R"(text="." takeOnlyIcon="true")", {"icon", "5"}, "icon"},
          Case{R"(text="." takeOnlyIcon="true")", {}, "old"}, Case{"", {"icon"}, "old"}})
    {
        const Ref<Node> node = Build(R"(<Node><Label text="old"/><TextView )" + fields + "/></Node>");
        node->GetComponent<ITextView>()->SetText("new", true, arguments);
        EXPECT_EQ(node->GetComponent<Label>()->Text(), shown) << fields;
    }
}

TEST_F(ViewTest, DraggableForwardsItsPointerEventsUntilItIsDestroyed)
{
    const auto view =
        BuildCanvas("<Node><Image/><DraggableBehaviour/></Node>")->GetComponentInChildren<DraggableBehaviour>();
    std::vector<std::string> heard;
    const auto note = [&heard](std::string name) {
        return [&heard, name](const PointerEventData& event) {
            // Noted relative to the centre, so the figures are the distance dragged, whatever the
            // screen's size.
            heard.push_back(fmt::format("{} {}", name, event.Position.x - ScreenCentre.x));
        };
    };
    view->PointerDown().Subscribe(note("down")).AddTo(Scope);
    view->Drag().Subscribe(note("drag")).AddTo(Scope);
    view->EndDrag().Subscribe(note("end")).AddTo(Scope);

    Finger.Down(ScreenCentre);
    Finger.MoveTo(ScreenCentre + Vector2{50, 0});
    Finger.MoveTo(ScreenCentre + Vector2{80, 0});
    Finger.Up();
    EXPECT_THAT(heard, testing::ElementsAre("down 0", "drag 50", "drag 80", "end 80"));

    // Destroying the view completes its three streams, so the test's scope has nothing left
    // running.
    view->DestroyImmediate();
    EXPECT_FALSE(Scope.HasRunning());
}

class ProgressTogglesTest : public EngineTest
{
protected:
    // B is inactive and C starts switched on, so a test can see whether hidden toggles are counted
    // and whether surplus ones are switched off.
    Ref<ProgressTogglesView> BuildRow(const std::string& fields = {})
    {
        Row = Build("<Node><ProgressTogglesView " + fields + R"(/>
            <Node name="A"><Toggle/></Node><Node name="B" active="false"><Toggle/></Node>
            <Node name="C"><Toggle on="true"/></Node></Node>)");
        return Row->GetComponent<ProgressTogglesView>();
    }

    // One mark per toggle in the order of the tree, hidden ones included: "xx-" means that A and B
    // are on and C is off.
    std::string Shown() const
    {
        std::string marks;
        for (const Ref<Toggle>& toggle : Row->GetComponentsInChildren<Toggle>(Inactive::Include))
            marks += toggle->IsOn() ? 'x' : '-';
        return marks;
    }

    Ref<Node> Row;
};

TEST_F(ProgressTogglesTest, FollowsACountWithAllItsTogglesUntilItIsDestroyed)
{
    const Ref<ProgressTogglesView> view = BuildRow();
    ReactiveProperty<int> progress{2};
    view->Bind(progress);
    // Binding applies the current value at once: 2 switches on A and the hidden B, and C goes off.
    EXPECT_EQ(Shown(), "xx-");

    // Counts beyond either end are harmless: 7 lights all three toggles and -1 none.
    for (const auto& [count, shown] : {std::pair{0, "---"}, {7, "xxx"}, {-1, "---"}})
    {
        progress.Set(count);
        EXPECT_EQ(Shown(), shown);
    }

    // Only the view is destroyed. Its toggles remain, and the later count of 3 no longer reaches
    // them.
    view->DestroyImmediate();
    progress.Set(3);
    EXPECT_EQ(Shown(), "---");
}

TEST_F(ProgressTogglesTest, ListedTogglesCountInTheirListsOrder)
{
    BuildRow(R"(toggles="B;A")")->SetProgress(1);
    // The list starts with B, so a progress of 1 lights B and not A. C isn't listed and keeps its
    // mark from the markup.
    EXPECT_EQ(Shown(), "-xx");
}
}
}
