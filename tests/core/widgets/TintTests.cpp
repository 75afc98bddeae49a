/*
 * Checks how a button's state or a switch's flag colours a whole panel of graphics, hidden ones
 * included. BuildPanel makes the same small tree for every test, and Look reduces it to a single
 * colour or to nothing if the graphics disagree. A badge that is marked to be ignored must keep
 * its own colour, while its child is still tinted. The button tests drive pointers and flags; the
 * switcher tests change its flag and its enabled state.
 */
#include "core/widgets/ButtonTint.h"
#include "core/widgets/TintSwitcher.h"
#include "support/Allocations.h"
#include "support/CanvasTest.h"

namespace Vasker::Core
{
namespace
{
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Yellow{1, 1, 0, 1};

class TintTest : public CanvasTest
{
protected:
    void BuildPanel(const std::string& components)
    {
        Panel = BuildCanvas(R"(<Node name="Panel" size="400 200"><Image/>)" + components + R"(
            <Node name="Hidden" active="false"><Image/></Node>
            <Node name="Badge"><Image color="#000"/><IgnoreButtonTint/><Node name="Count"><Image/></Node></Node>
          </Node>)")
                    ->Find("Panel");
    }

    /// The colour that all the tinted graphics are drawn in; absent if they differ.
    std::optional<Color> Look() const
    {
        // What is seen is the graphic's colour times its tint, so either of the two may carry the
        // state.
        const auto drawn = [this](const char* path) {
            const Ref<Graphic> graphic = Panel->Find(path)->GetComponent<Graphic>();
            return graphic->CurrentColor() * graphic->Tint();
        };
        // Checked on every call of Look. Black times any opaque tint is still black, so this fails
        // when the badge's colour itself is overwritten.
        EXPECT_EQ(drawn("Badge"), Black);
        const Color color = drawn(".");
        // The panel, its inactive child and the child below the ignored badge must all agree.
        return color == drawn("Hidden") && color == drawn("Badge/Count") ? std::optional{color} : std::nullopt;
    }

    Ref<Node> Panel;
};

class ButtonTintTest : public TintTest
{
protected:
    static constexpr Color Normal = Green;
    static constexpr Color Highlighted = Yellow;
    static constexpr Color Pressed = Red;
    // The same as #333 in the markup, since 0x33 / 255 = 51 / 255 = 0.2.
    static constexpr Color Disabled{0.2f, 0.2f, 0.2f, 1};

    /// The tint comes first, so it wakes before the button has read its flag.
    void BuildButton(const std::string& attributes = "")
    {
        BuildPanel(
            R"(<ButtonTint/>
            <ObservableButton normalColor="#0f0" highlightedColor="#ff0" pressedColor="#f00" disabledColor="#333" )" +
            attributes + "/>");
        TheButton = Panel->GetComponent<ObservableButton>();
        TheButton->Clicked().Subscribe([this] { ++Clicks; }).AddTo(Scope);
    }

    Ref<ObservableButton> TheButton;
    int Clicks = 0;
};

TEST_F(ButtonTintTest, FollowsTheMouse)
{
    BuildButton();
    EXPECT_EQ(Look(), Normal);
    Mouse.MoveTo(ScreenCentre);
    EXPECT_EQ(Look(), Highlighted);
    Mouse.Down(ScreenCentre);
    // The look must hold for as long as the mouse is down, not just in the frame of the press.
    RunFrames(3);
    EXPECT_EQ(Look(), Pressed);
    Mouse.Up();
    EXPECT_EQ(Look(), Highlighted);

    Mouse.Down(ScreenCentre);
    // Released away from the button, the press is no click and the highlight goes too, so Clicks
    // stays at 1.
    Mouse.MoveTo({0, 0});
    Mouse.Up();
    EXPECT_EQ(Look(), Normal);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTintTest, FingerLeavesNoHighlightBehind)
{
    BuildButton();
    Finger.Tap(ScreenCentre);
    // A finger doesn't hover, so after a tap the look is back to normal and not highlighted as
    // with the mouse.
    EXPECT_EQ(Look(), Normal);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTintTest, StaysDisabledUnderAPressUntilThePropertySaysOtherwise)
{
    BuildButton(R"(interactable="false")");
    // The flag from the markup has also reached the property.
    EXPECT_FALSE(TheButton->Interactable.Value());
    Finger.Down(ScreenCentre);
    // A press must not show through on a disabled button, nor count as a click.
    EXPECT_EQ(Look(), Disabled);
    Finger.Up();
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(AllocationsOf([this] { RunFrames(5); }), 0);

    TheButton->Interactable.Set(true);
    EXPECT_EQ(Look(), Normal);
    Finger.Tap(ScreenCentre);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTintTest, FlagSetOnTheButtonShowsButDoesNotReachTheProperty)
{
    BuildButton();
    TheButton->SetInteractable(false);
    // The flag was set past the property, so the tint gets a frame to notice it.
    RunFrames();
    EXPECT_EQ(Look(), Disabled);
    // The way is one-sided: the property keeps its true while the button itself is locked.
    EXPECT_TRUE(TheButton->Interactable.Value());

    TheButton->SetInteractable(true);
    RunFrames();
    EXPECT_EQ(Look(), Normal);
}

TEST_F(ButtonTintTest, StoppedItLeavesWhiteAndTheButtonsOwnTint)
{
    BuildButton();
    Panel->GetComponent<ButtonTint>()->SetEnabled(false);
    // Switching the component off gives the graphic its white back and leaves the tint that the
    // button sets for itself.
    EXPECT_EQ(Panel->GetComponent<Graphic>()->CurrentColor(), White);
    EXPECT_EQ(Panel->GetComponent<Graphic>()->Tint(), Normal);

    Panel->GetComponent<ButtonTint>()->SetEnabled(true);
    EXPECT_EQ(Look(), Normal);
}

TEST_F(ButtonTintTest, GraphicsAndTheButtonMayGoAtAnyTime)
{
    BuildButton();
    // One of the tinted graphics is already gone when the tap changes the state, so the change
    // must cope with its absence.
    Panel->Find("Hidden")->DestroyImmediate();
    // Destroys the button, the tint and the graphics from within the click that is being handled.
    TheButton->Clicked().Subscribe([this] { Panel->DestroyImmediate(); }).AddTo(Scope);
    Finger.Tap(ScreenCentre);
    EXPECT_FALSE(Panel);
}

TEST_F(TintTest, SwitcherShowsItsFlagWhileItRuns)
{
    // The switcher sits on a child and colours the tree of the parent it is given.
    BuildPanel(R"(<Node><TintSwitcher parent=".." activeColor="#f00" inactiveColor="#00f" isActive="false"/></Node>)");
    const Ref<TintSwitcher> switcher = Panel->GetComponentInChildren<TintSwitcher>();
    EXPECT_EQ(Look(), Blue);
    switcher->SetEnabled(false);
    // Switched off, it leaves the active colour behind, although its flag is still false; switched
    // on, it shows the flag again.
    EXPECT_EQ(Look(), Red);
    switcher->SetEnabled(true);
    EXPECT_EQ(Look(), Blue);
    switcher->SetActive(true);
    EXPECT_EQ(Look(), Red);
}

TEST_F(TintTest, SwitcherCanShowWhetherItRunsInstead)
{
    BuildPanel(R"(<TintSwitcher useEnableState="true"/>)");
    const Ref<TintSwitcher> switcher = Panel->GetComponent<TintSwitcher>();
    // With useEnableState the flag has no effect; only being enabled or not decides between white
    // and half grey.
    switcher->SetActive(false);
    EXPECT_EQ(Look(), White);
    switcher->SetEnabled(false);
    EXPECT_EQ(Look(), (Color{0.5f, 0.5f, 0.5f, 1}));
    switcher->SetEnabled(true);
    EXPECT_EQ(Look(), White);
}
}
}
