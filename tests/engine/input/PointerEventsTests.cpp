/*
 * Simulated fingers and a mouse act on a small canvas, and each test compares the pointer events
 * that its nodes report, in order. Listen adds handler components to a node and gives them a
 * closure that writes "node.event" to a log, keeps the event's data and then runs a reaction if
 * the test has set one for that kind. Heard returns the log as one line and empties it, so an
 * expectation covers just what came since the previous call. Reactions let a test destroy nodes,
 * throw or block input in the middle of a delivery.
 */
#include "engine/input/Input.h"
#include "engine/input/PointerDelivery.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/CanvasTest.h"

#include <fmt/format.h>

namespace Vasker::Engine
{
namespace
{
using Report = std::function<void(const std::string& what, const PointerEventData&)>;

// Tell has to be set before the first event, since calling an empty std::function throws. Listen
// sets it right after adding the component.
struct Reporter : Component
{
    Report Tell;
};

struct Presses final : Reporter, IPointerDownHandler, IPointerUpHandler
{
    void OnPointerDown(const PointerEventData& event) override { Tell("down", event); }
    // A cancelled press gets a word of its own, so Events and Reactions keep it apart from an
    // ordinary "up".
    void OnPointerUp(const PointerEventData& event) override { Tell(event.IsCancelled ? "cancel" : "up", event); }
};

struct Clicks final : Reporter, IPointerClickHandler
{
    void OnPointerClick(const PointerEventData& event) override { Tell("click", event); }
};

struct Crossings final : Reporter, IPointerEnterHandler, IPointerExitHandler
{
    void OnPointerEnter(const PointerEventData& event) override { Tell("enter", event); }
    void OnPointerExit(const PointerEventData& event) override { Tell("exit", event); }
};

// A cancelled drag is still told as "end"; a test that cares looks at IsCancelled in the stored
// event.
struct Drags final : Reporter, IPotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler
{
    void OnPotentialDrag(const PointerEventData& event) override { Tell("potential", event); }
    void OnBeginDrag(const PointerEventData& event) override { Tell("begin", event); }
    void OnDrag(const PointerEventData& event) override { Tell("drag", event); }
    void OnEndDrag(const PointerEventData& event) override { Tell("end", event); }
    void OnScroll(const PointerEventData& event) override { Tell("scroll", event); }
};

class PointerEventsTest : public CanvasTest
{
protected:
    // Adds one component per type in the list, so naming a type twice puts two handlers on the
    // node. The name is taken now, and the log goes on using it if the node moves to another
    // parent.
    template <class... Handlers>
    void Listen(const Ref<Node>& node)
    {
        const Report tell = [this, name = node->Name()](const std::string& what, const PointerEventData& event) {
            // The word and the data are stored before the reaction runs, so they survive a
            // reaction that throws, and the reaction itself can read Events for the event being
            // handled.
            _heard.push_back(name + "." + what);
            Events[what] = event;
            // Looking first keeps operator[] from adding an empty function and calling it. The
            // reaction comes last because it may destroy the node whose handler is running.
            if (Reactions.contains(what))
                Reactions[what]();
        };
        ((node->AddComponent<Handlers>()->Tell = tell), ...);
    }

    /// Since the last call.
    std::string Heard() { return fmt::to_string(fmt::join(std::exchange(_heard, {}), " ")); }

    // 220 pixels from the screen centre (270, 480): still over the panel but clear of A and B.
    static constexpr Vector2 OnPanelOnly{270, 700};

    // Icon covers the middle of A and never gets a handler, so a press at the centre of A has to
    // climb from Icon to find one. Root stands before the three nodes below, as members are
    // initialised in this order and they are looked up in it.
    const Ref<Node> Root = BuildCanvas(R"(
        <Node name="Panel" size="1000 1000"><Image/>
          <Node name="A" size="200 200"><Image/><Node name="Icon" size="50 50"><Image/></Node></Node>
          <Node name="B" size="200 200" position="300 0"><Image/></Node>
        </Node>)");
    const Ref<Node> Panel = Root->Find("Panel");
    const Ref<Node> A = Root->Find("Panel/A");
    const Ref<Node> B = Root->Find("Panel/B");

    /// The latest of each kind.
    std::map<std::string, PointerEventData> Events;
    // Chosen by the kind of event alone, so a reaction runs whichever listening node reports that
    // kind.
    std::map<std::string, std::function<void()>> Reactions;

private:
    std::vector<std::string> _heard;
};

// A handles clicks but not presses, so one tap is split: down and up climb past A to the panel,
// while the click stops at A.
TEST_F(PointerEventsTest, EachEventGoesToTheNearestNodeThatHandlesIt)
{
    Listen<Presses, Clicks>(Panel);
    Listen<Clicks>(A);

    for (Hand* hand : {&Finger, &Mouse})
    {
        hand->Tap(Hand::At(A));
        EXPECT_EQ(Heard(), "Panel.down Panel.up A.click");
        // Target stays the node that was hit, not the one whose handler was called.
        EXPECT_EQ(Events["click"].Target, A->Find("Icon"));
    }

    // A disabled handler is passed over, and the click climbs on to the panel.
    A->GetComponent<Clicks>()->SetEnabled(false);
    Finger.Tap(Hand::At(A));
    EXPECT_EQ(Heard(), "Panel.down Panel.up Panel.click");
}

// The release is told to A, where the press began, and B hears nothing at all.
TEST_F(PointerEventsTest, ReleaseOverAnotherHandlerIsNoClick)
{
    Listen<Presses, Clicks>(A);
    Listen<Presses, Clicks>(B);
    Finger.Drag(Hand::At(A), Hand::At(B) - Hand::At(A));
    EXPECT_EQ(Heard(), "A.down A.up");
}

TEST_F(PointerEventsTest, ColliderGetsItsClickAfterALongMove)
{
    // The canvas goes first, so that the collider is what the finger hits.
    Root->DestroyImmediate();
    const Ref<Node> field = Build(R"(<Node name="Field"><Camera/><BoxCollider2D size="20 20"/></Node>)");
    Listen<Clicks>(field);

    Finger.Drag(ScreenCentre, {0, 240});
    EXPECT_EQ(Heard(), "Field.click");
    EXPECT_EQ(Events["click"].PressPosition, ScreenCentre);
    EXPECT_EQ(Events["click"].Position, Vector2(270, 720));
    // 240 pixels above the centre come out as 2.5 world units, or 96 pixels to a unit. That is
    // well inside the collider, which reaches 10 units from its middle, so press and release hit
    // the same node.
    EXPECT_NEAR(Events["click"].ScreenToWorld.Apply(Events["click"].Position).y, 2.5f, 1e-4f);
}

// 11 pixels still count as a tap and 15 as a drag. The press on A is cancelled before the panel's
// drag begins, which is why no click follows.
TEST_F(PointerEventsTest, DragTakesOverBeyondTheThreshold)
{
    Listen<Drags>(Panel);
    Listen<Presses, Clicks>(A);

    Finger.Drag(ScreenCentre, {11, 0});
    EXPECT_EQ(Heard(), "Panel.potential A.down A.up A.click");

    Finger.Down(ScreenCentre);
    Finger.MoveTo(ScreenCentre + Vector2{10, 0});
    Finger.MoveTo(ScreenCentre + Vector2{15, 0});
    EXPECT_EQ(Heard(), "Panel.potential A.down A.cancel Panel.begin Panel.drag");
    // The beginning reports the whole way from the press, 15 pixels, while the first drag reports
    // 3, the part beyond 12.
    EXPECT_EQ(Events["begin"].Delta, Vector2(15, 0));
    EXPECT_NEAR(Events["drag"].Delta.x, 3, 1e-4f);

    // Frames in which the finger rests bring no drag event: just one is heard for these two frames
    // and the move after them.
    RunFrames(2);
    Finger.MoveTo(ScreenCentre);
    Finger.Up();
    EXPECT_EQ(Heard(), "Panel.drag Panel.end");

    // The same pixels are a shorter way on a finer screen.
    Device.Display().Resize({1080, 1920});
    RunFrames();
    Finger.Drag(Hand::At(A), {15, 0});
    EXPECT_EQ(Heard(), "Panel.potential A.down A.up A.click");
}

TEST_F(PointerEventsTest, VelocityIsThatOfTheLastMomentsAtAnyFrameRate)
{
    Listen<Drags>(Panel);
    for (const int framesPerStep : {1, 2, 6})
    {
        // Lengthens a step to framesPerStep frame times, so the finger follows the same path in
        // time whether it is seen in 24, 12 or 4 steps.
        const auto stall = [&] { Device.Clock().Stall(SimulatedClock::FrameTime * (framesPerStep - 1)); };
        Finger.Down(ScreenCentre);
        for (int frame = framesPerStep; frame <= 24; frame += framesPerStep)
        {
            stall();
            // One pixel back per frame up to frame 12, then ten forward: both formulas give -12 at
            // frame 12, and the end is at 108. Ten pixels a frame are the expected 600 a second,
            // whereas a mean over the whole drag would be 4.5 a frame, or 270.
            Finger.MoveTo(ScreenCentre + Vector2{frame <= 12 ? -frame : 10 * frame - 132, 0});
        }
        stall();
        Finger.Up();
        EXPECT_NEAR(Events["end"].Velocity.x, 600, 1) << framesPerStep;
    }

    Finger.Drag(ScreenCentre, {200, 0});
    EXPECT_EQ(Events["end"].Velocity, Vector2{});
}

// Enter runs from the inner node outwards, and moving from A to B tells the panel nothing, as it
// contains both.
TEST_F(PointerEventsTest, MouseHoversAndAFingerEntersOnlyWhileItIsDown)
{
    for (const Ref<Node>& node : {Panel, A, B})
        Listen<Crossings>(node);

    Mouse.MoveTo(Hand::At(A));
    EXPECT_EQ(Heard(), "A.enter Panel.enter");
    Mouse.MoveTo(Hand::At(B));
    EXPECT_EQ(Heard(), "A.exit B.enter");
    Mouse.Tap(Hand::At(B));
    RunFrames(2);
    EXPECT_EQ(Heard(), "");

    Finger.Down(Hand::At(A));
    // The finger takes over from the mouse: what the mouse hovered is left first, so the panel
    // hears an exit and an enter although both points lie on it.
    EXPECT_EQ(Heard(), "Panel.exit B.exit A.enter Panel.enter");
    Finger.MoveTo(OnPanelOnly);
    EXPECT_EQ(Heard(), "A.exit");
    Finger.Up();
    RunFrames(2);
    EXPECT_EQ(Heard(), "Panel.exit");
}

TEST_F(PointerEventsTest, WheelGoesToWhatIsUnderTheMouse)
{
    Listen<Drags>(Panel);
    Mouse.MoveTo(Hand::At(A));
    Device.Input().Wheel(-2);
    RunFrames(2);
    EXPECT_EQ(Heard(), "Panel.scroll");
    EXPECT_FLOAT_EQ(Events["scroll"].WheelNotches, -2);
}

TEST_F(PointerEventsTest, FingersPressIndependently)
{
    Listen<Presses, Clicks>(A);
    Listen<Presses, Clicks>(B);
    Finger.Down(Hand::At(A));
    SecondFinger.Tap(Hand::At(B));
    Finger.Up();
    EXPECT_EQ(Heard(), "A.down B.down B.up B.click A.up A.click");
}

// A press ends with a cancel and a drag with an end marked as cancelled.
TEST_F(PointerEventsTest, LosingFocusEndsPressesAndDragsWithoutAClick)
{
    Listen<Presses, Clicks>(A);
    Listen<Drags>(B);
    Finger.Down(Hand::At(A));
    SecondFinger.Down(Hand::At(B));
    SecondFinger.MoveBy({0, 50});
    Heard();

    Device.SetFocus(false);
    RunFrames(2);
    EXPECT_EQ(Heard(), "A.cancel B.end");
    EXPECT_TRUE(Events["end"].IsCancelled);
}

TEST_F(PointerEventsTest, TouchLockStopsPressesThatHaveBegun)
{
    // A transparent image over the whole canvas, sorted above the rest. It blocks nothing until
    // its raycaster is enabled.
    const Ref<Node> lock = Build(R"(
        <Node><Canvas sortingOrder="100"/><GraphicRaycaster enabled="false"/>
          <Node inset="0"><Image color="#0000"/></Node>
        </Node>)");
    Listen<Presses, Clicks>(A);
    Listen<Clicks>(B);
    Reactions["click"] = [&] { lock->GetComponent<GraphicRaycaster>()->SetEnabled(true); };

    // Both fingers lift in one frame, and the first click locks.
    SecondFinger.Down(Hand::At(B));
    Finger.Down(Hand::At(A));
    // Lifts the second finger, which is pointer 1. Its click on B raises the lock, so A still
    // hears its release but gets no click.
    Device.Input().Up(1);
    Finger.Up();
    EXPECT_EQ(Heard(), "A.down B.click A.up");

    lock->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Listen<Drags>(Panel);
    Finger.Down(Hand::At(A));
    lock->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    // 30 pixels would be enough for a drag, but with the lock raised the press is cancelled and
    // the panel gets no begin.
    Finger.MoveBy({30, 0});
    Finger.Up();
    EXPECT_EQ(Heard(), "Panel.potential A.down A.cancel");
}

TEST_F(PointerEventsTest, ClickCanBeSentOnToEverythingUnderTheFinger)
{
    // Two handlers on one node: a single send to the panel is heard as two clicks.
    Listen<Clicks, Clicks>(Panel);
    Listen<Presses>(A);
    Reactions["up"] = [&] {
        // What the list held before is dropped, or the panel would get a third click.
        std::vector<Ref<Node>> hits{Panel, Panel};
        TheEngine->Pointers().CollectHitsOf(Events["up"], hits);
        for (const Ref<Node>& hit : hits)
            SendPointerEvent(hit, &IPointerClickHandler::OnPointerClick, Events["up"]);
        // Without this the tap's own click would climb from A to the panel and be heard there as
        // well.
        Panel->SetActive(false);
    };
    Finger.Tap(Hand::At(A));
    EXPECT_EQ(Heard(), "A.down A.up Panel.click Panel.click");
}

TEST_F(PointerEventsTest, PressedNodeMayMoveButNotGoAway)
{
    Listen<Presses, Clicks>(A);

    Finger.Down(ScreenCentre);
    A->SetParent(Root.Get());
    Finger.Up();
    EXPECT_EQ(Heard(), "A.down A.up A.click");

    // One frame of being inactive ends the press for good. Nothing is told, not even a cancel, and
    // bringing A back does not revive it.
    Finger.Down(ScreenCentre);
    A->SetActive(false);
    RunFrames();
    A->SetActive(true);
    Finger.Up();
    EXPECT_EQ(Heard(), "A.down");
}

// The tap and the drag together produce the ten kinds in the list. Each round lets one of them
// destroy the tree, and the log must end with that kind, so no handler of the dead tree is called
// afterwards.
TEST_F(PointerEventsTest, AnyHandlerMayDestroyItsTree)
{
    Root->SetActive(false);
    for (const std::string fatal :
         {"enter", "potential", "down", "up", "click", "exit", "cancel", "begin", "drag", "end"})
    {
        const Ref<Node> copy = ActiveScene().Instantiate(*Root);
        copy->SetActive(true);
        Listen<Drags, Crossings>(copy->Find("Panel"));
        Listen<Crossings, Presses, Clicks>(copy->Find("Panel/A"));
        // Replaces the whole map, because the previous reaction refers to a copy that is out of
        // scope by now.
        Reactions = {{fatal, [&] { copy->DestroyImmediate(); }}};
        RunFrames();

        Finger.Tap(ScreenCentre);
        Finger.Drag(ScreenCentre, {100, 0});
        // The reference turns false once its node is destroyed, which also proves that the fatal
        // event did occur.
        EXPECT_FALSE(copy);
        EXPECT_THAT(Heard(), testing::EndsWith(fatal));
    }
}

// Both handlers throw on "up", and still the second is called and the click follows. Each throw
// leaves one error.
TEST_F(PointerEventsTest, FailingHandlerHarmsNoOther)
{
    Listen<Presses, Presses, Clicks>(A);
    Reactions["up"] = [] { throw std::runtime_error{"broken"}; };
    Finger.Tap(ScreenCentre);
    EXPECT_EQ(Heard(), "A.down A.down A.up A.up A.click");
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(PointerEventsTest, SceneMayBeSwappedDuringADrag)
{
    Listen<Drags>(Panel);
    Finger.Down(ScreenCentre);
    Finger.MoveBy({50, 0});
    Heard();

    OpenScene("<Scene/>");
    Finger.MoveBy({50, 0});
    // The finger is still down, but its drag went with the old scene, so neither a drag nor an end
    // is told.
    EXPECT_FALSE(TheEngine->Pointers().IsDragging(0));
    Finger.Up();
    EXPECT_EQ(Heard(), "");
}
}
}
