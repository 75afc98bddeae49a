/*
 * Drives buttons and a toggle with a simulated finger and mouse and checks how they look and what
 * they report. The button's node receives the touch while its child, the face, sinks, shrinks and
 * is tinted, so the tests observe the two separately. Changes made halfway through a press or
 * inside a click handler get most of the attention. Coming back to rest takes time, which the
 * tests pass by running frames.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace Vasker::Engine
{
namespace
{
class ButtonTest : public CanvasTest
{
protected:
    ButtonTest()
    {
        // Subscribed first, this handler runs before those that the tests add, so a click is
        // counted even if a later handler removes or destroys things.
        Play->Clicked().Subscribe([this] { ++Clicks; }).AddTo(Scope);
    }

    Color Tint() const { return Face->GetComponent<Image>()->Tint(); }
    bool IsSunk() const { return Face->LocalPosition().y == -10 && Face->LocalScale().x == 0.5f; }
    bool IsAtRest() const { return Face->LocalPosition().y == 0 && Face->LocalScale().x == 1; }

    // The members below are initialised from this one in the order of declaration, so it has to
    // stay in front of them.
    const Ref<Node> Root = BuildCanvas(R"(
        <CanvasGroup/>
        <Node name="Play" size="400 160">
          <Button face="Face" pressOffset="0 -10" pressScale="0.5"/>
          <Node name="Face" inset="0"><Image/></Node>
        </Node>)");
    const Ref<Button> Play = Root->GetComponentInChildren<Button>();
    const Ref<Node> Face = Root->Find("Play/Face");
    const ControlColors Colors = Play->Colors();
    int Clicks = 0;
};

TEST_F(ButtonTest, QuickestTapVisiblyPressesAndClicksOnce)
{
    Finger.Down(ScreenCentre);
    EXPECT_TRUE(IsSunk());
    EXPECT_EQ(Tint(), Colors.Pressed);
    EXPECT_EQ(Clicks, 0);

    Finger.Up();
    EXPECT_EQ(Clicks, 1);
    RunFrames(2);
    // The press was over within no time, yet two frames later the face is still on its way up, so
    // even such a tap can be seen.
    EXPECT_FALSE(IsAtRest());

    RunFor(0.2s);
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Tint(), Colors.Normal);
}

TEST_F(ButtonTest, HandlersCanAllBeRemovedEvenDuringAClickAndNewOnesAdded)
{
    Play->Clicked().Subscribe([this] { Play->RemoveClickHandlers(); }).AddTo(Scope);
    Play->Clicked().Subscribe([this] { Clicks += 10; }).AddTo(Scope);
    Finger.Tap(ScreenCentre);
    // The counting handler has run, then the second removes them all, and the third is skipped
    // although the click was already under way.
    EXPECT_EQ(Clicks, 1);

    Play->Clicked().Subscribe([this] { Clicks += 100; }).AddTo(Scope);
    Finger.Tap(ScreenCentre);
    // Only the new handler adds to the count; had the first one survived, this would be 102.
    EXPECT_EQ(Clicks, 101);
}

TEST_F(ButtonTest, PressShrinksNeitherTheTouchAreaNorTheButtonItself)
{
    // Close to the button's corner, where the sunken face at half its size no longer reaches.
    Finger.Down(ScreenCentre + Vector2{98, 38});
    Play->Transform().SetLocalScale(1.1f);
    Finger.MoveBy({-1, 0});
    EXPECT_TRUE(IsSunk());

    Finger.Up();
    RunFor(0.2s);
    EXPECT_EQ(Clicks, 1);
    // The press animates the face alone, so a scale set on the button meanwhile is not overwritten
    // on release.
    EXPECT_EQ(Play->Transform().LocalScale().x, 1.1f);
}

TEST_F(ButtonTest, FaceThatIsPlacedAnewDuringAPressComesUpThere)
{
    Finger.Down(ScreenCentre);
    Face->Rectangle()->SetAnchoredPosition({5, 7});
    Finger.Up();
    RunFor(0.2s);
    // The position set during the press becomes the new place of rest, with neither the press
    // offset nor the old position added.
    EXPECT_EQ(Face->Rectangle()->AnchoredPosition(), Vector2(5, 7));
}

TEST_F(ButtonTest, LookFollowsThePointerOffAndOn)
{
    Mouse.MoveTo(ScreenCentre);
    EXPECT_EQ(Tint(), Colors.Highlighted);

    Mouse.Down(ScreenCentre);
    Mouse.MoveTo({0, 0});
    RunFor(0.2s);
    // The mouse button is still held: leaving only lifts the face, and coming back sinks it again
    // and lets the release count as a click.
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Tint(), Colors.Normal);

    Mouse.MoveTo(ScreenCentre);
    EXPECT_TRUE(IsSunk());
    Mouse.Up();
    RunFor(0.2s);
    EXPECT_EQ(Tint(), Colors.Highlighted);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, RespondsOnlyWhileItAndItsGroupsAreInteractable)
{
    Finger.Down(ScreenCentre);
    // Switched off between down and up, the press must not end in a click; the count at the end of
    // the test covers this one and the one under the group.
    Play->SetInteractable(false);
    Finger.Up();
    RunFor(0.2s);
    EXPECT_EQ(Tint(), Colors.Disabled);

    Play->SetInteractable(true);
    Root->GetComponent<CanvasGroup>()->SetInteractable(false);
    Finger.Down(ScreenCentre);
    EXPECT_TRUE(IsAtRest());
    Finger.Up();
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ButtonTest, HiddenByItsOwnClickItComesBackAtRest)
{
    Play->Clicked().Subscribe([this] { Root->SetActive(false); }).AddTo(Scope);
    Mouse.Tap(ScreenCentre);
    Root->SetActive(true);
    // No frame runs after the node is shown again, so the look must have been reset at once and
    // not by the animation.
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Tint(), Colors.Normal);
}

TEST_F(ButtonTest, MayBeDestroyedByItsOwnClick)
{
    Play->Clicked().Subscribe([this] { Root->DestroyImmediate(); }).AddTo(Scope);
    Finger.Tap(ScreenCentre);
    // Frames run on after the destruction, so a press animation left behind would reach for nodes
    // that are gone.
    RunFor(0.2s);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, OldTargetGraphicLosesTheTint)
{
    const Ref<Image> other = Face->CreateChild("Other")->AddComponent<Image>();
    Play->SetInteractable(false);
    Play->SetTargetGraphic(other);
    // Color{} is the tint of an image that no control is tinting.
    EXPECT_EQ(Tint(), Color{});
    EXPECT_EQ(Play->TargetImage()->Tint(), Colors.Disabled);
}

TEST_F(ButtonTest, LeavesItsTargetUntintedForAsLongAsItIsTold)
{
    Play->SetInteractable(false);
    Play->SetTintsTarget(false);
    EXPECT_EQ(Tint(), Color{});
    Play->SetTintsTarget(true);
    EXPECT_EQ(Tint(), Colors.Disabled);
}

TEST_F(ButtonTest, TouchAreaStaysUnseenWhenEveryGraphicIsColouredAlsoInAClone)
{
    const std::unique_ptr<Node> clone = Play->HostObject().Clone();
    // The button's node has a graphic that the markup does not list. It takes touches but must
    // draw nothing, even after a colour is set on it.
    for (const Ref<Graphic>& area : {Play->HostObject().GetComponent<Graphic>(), clone->GetComponent<Graphic>()})
    {
        area->SetColor({1, 0, 0, 1});
        EXPECT_TRUE(area->CurrentMesh().Parts().empty());
    }
}

using ToggleTest = CanvasTest;

TEST_F(ToggleTest, ShowsAndReportsEachNewValue)
{
    const Ref<Node> root = BuildCanvas(R"(
        <Toggle on="true" whenOn="Tick" whenOff="Cross"/>
        <Node name="Tick" size="100 100" active="false"><Image/></Node>
        <Node name="Cross" size="100 100"><Image/></Node>)");
    const Ref<Toggle> toggle = root->GetComponent<Toggle>();
    const auto shown = [&] { return std::pair{root->Find("Tick")->IsActive(), root->Find("Cross")->IsActive()}; };
    std::vector<bool> values;
    toggle->Changed().Subscribe([&](bool isOn) { values.push_back(isOn); }).AddTo(Scope);
    // The markup has Tick inactive and Cross active; the toggle's own value overrides both.
    EXPECT_EQ(shown(), std::pair(true, false));

    Finger.Tap(ScreenCentre);
    EXPECT_EQ(shown(), std::pair(false, true));

    // The tap has already turned it off, so this call changes nothing and reports nothing.
    toggle->SetOn(false);
    toggle->SetOn(true);
    EXPECT_THAT(values, testing::ElementsAre(false, true));
}
}
}
