/*
 * Types into text fields through the simulated device and checks the text, label, hint, caret and
 * reported events. A tap gives a field the focus and turns the device's text input on; typed text
 * then goes to that field until Enter, a press elsewhere or the field's own end takes the focus
 * away. The fixture has a plain field, whose events it records, and a secret one limited to three
 * characters.
 */
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"
#include "support/CanvasTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;

class TextFieldTest : public CanvasTest
{
protected:
    TextFieldTest()
    {
        Name->Changed().Subscribe([this](const std::string& text) { Changes.push_back(text); }).AddTo(Scope);
        Name->EditEnded().Subscribe([this](const std::string& text) { Ends.push_back(text); }).AddTo(Scope);
    }

    void Tap(const Ref<TextField>& field) { Finger.Tap(Hand::At(&field->HostObject())); }

    void Type(std::string text)
    {
        Device.Input().Type(std::move(text));
        RunFrames();
    }

    Ref<Label> LabelAt(std::string_view path) const { return Root->Find(path)->GetComponent<Label>(); }
    bool Shows(std::string_view path) const { return Root->Find(path)->GetComponent<Graphic>()->IsRunning(); }

    const Ref<Node> Root = BuildCanvas(R"(
        <Node name="Name" size="300 150">
          <Image/>
          <TextField label="Text" placeholder="Hint" caret="Caret"/>
          <Node name="Text" inset="0"><Label alignment="Left"/></Node>
          <Node name="Hint" inset="0"><Label text="Your name"/></Node>
          <Node name="Caret" size="4 40"><Image/></Node>
        </Node>
        <Node name="Code" size="300 150" position="0 -400">
          <Image/>
          <TextField label="Text" secret="true" maxLength="3"/>
          <Node name="Text" inset="0"><Label/></Node>
        </Node>)");
    const Ref<TextField> Name = Root->Find("Name")->GetComponent<TextField>();
    const Ref<TextField> Code = Root->Find("Code")->GetComponent<TextField>();
    std::vector<std::string> Changes;
    std::vector<std::string> Ends;
};

TEST_F(TextFieldTest, TakesTypingFromATapUntilEnter)
{
    Type("early");
    EXPECT_TRUE(Shows("Name/Hint"));
    EXPECT_FALSE(Shows("Name/Caret"));

    Tap(Name);
    // The line break is dropped and the rest arrives as one change. The last two characters take
    // several bytes each, and Backspace has to remove the final one whole.
    Type("Zo\në’");
    Device.Input().Backspace();
    RunFrames();
    // A tap on the field that already has the focus must not end the edit: Ends gets one entry in
    // all.
    Tap(Name);
    EXPECT_EQ(LabelAt("Name/Text")->Text(), "Zoë");
    EXPECT_FALSE(Shows("Name/Hint"));
    EXPECT_TRUE(Shows("Name/Caret"));
    EXPECT_NEAR(Root->Find("Name/Caret")->LocalPosition().x, LabelAt("Name/Text")->PreferredWidth() - 150, 0.01f);
    RunFor(0.6s);
    EXPECT_FALSE(Shows("Name/Caret"));

    // No frame runs before the next typing, so Enter has to cut off text that comes in the same
    // frame.
    Device.Input().Enter();
    Type("late");
    Type("later");
    EXPECT_THAT(Changes, ElementsAre("Zoë’", "Zoë"));
    EXPECT_THAT(Ends, ElementsAre("Zoë"));
    EXPECT_FALSE(Device.Input().IsTextInputOn());
}

TEST_F(TextFieldTest, FiltersLimitsAndMasksByCharacter)
{
    // The text passed in includes what the same typing has added: the first comma becomes a dot,
    // the second finds that dot and is dropped.
    Code->SetCharacterFilter([](std::string_view text, std::string_view character) -> std::string {
        if (character != ",")
            return std::string{character};
        return text.find('.') == std::string_view::npos ? "." : "";
    });
    Tap(Code);
    Device.Input().Backspace();
    Type("é,,∞9");

    // Three characters, though six bytes, so the 9 is one too many.
    EXPECT_EQ(Code->Text(), "é.∞");
    EXPECT_EQ(LabelAt("Code/Text")->Text(), "•••");
}

TEST_F(TextFieldTest, ShowsTheEndOfALongTextAndReadsNoTags)
{
    Name->SetText("A very long name <size=1>");

    EXPECT_THAT(LabelAt("Name/Text")->Text(), testing::EndsWith("<size=1>"));
    // The lower bound demands that most of the 300 units are used, not just that the text fits.
    EXPECT_THAT(LabelAt("Name/Text")->PreferredWidth(), testing::AllOf(testing::Gt(260), testing::Le(300)));
    EXPECT_THAT(LabelAt("Name/Text")->Text(), testing::Not(testing::HasSubstr("long")));
}

TEST_F(TextFieldTest, FocusMovesWithATapAndEndsWithAPressElsewhereOrWithTheField)
{
    Tap(Code);
    Tap(Name);
    Type("a");
    EXPECT_EQ(Code->Text(), "");

    const std::function<void()> ways[] = {[this] { Finger.Tap({10, 10}); }, [this] { Name->SetEnabled(false); },
                                          [this] { Root->DestroyImmediate(); }};
    for (const auto& endFocus : ways)
    {
        // The second way switches the field off. The third destroys it, so that one has to be
        // last.
        Name->SetEnabled(true);
        Tap(Name);
        EXPECT_TRUE(Device.Input().IsTextInputOn());
        endFocus();
        EXPECT_FALSE(Device.Input().IsTextInputOn());
    }
    // The end of an edit is reported even when nothing was typed since the last one, and also when
    // the field is destroyed.
    EXPECT_THAT(Ends, ElementsAre("a", "a", "a"));
}

TEST_F(TextFieldTest, OfTwoFieldsTappedTogetherOneHasTheFocus)
{
    Finger.Down(Hand::At(&Name->HostObject()));
    SecondFinger.Down(Hand::At(&Code->HostObject()));
    Finger.Up();
    SecondFinger.Up();

    EXPECT_NE(Name->HasFocus(), Code->HasFocus());
    EXPECT_TRUE(Device.Input().IsTextInputOn());
}

TEST_F(TextFieldTest, AListenerMayDestroyIt)
{
    // The field goes away while it is still reporting the change, so it can't count on existing
    // after that call.
    Name->Changed().Subscribe([this] { Root->DestroyImmediate(); }).AddTo(Scope);
    Tap(Name);
    Type("a");
    RunFrames(2);

    EXPECT_FALSE(Name);
    EXPECT_FALSE(Device.Input().IsTextInputOn());
}
}
}
