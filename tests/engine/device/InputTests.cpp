/*
 * Plays simulated touches, mouse moves and keys into the device and checks what Input shows in
 * each frame. Events queued between two frames are merged where nothing is lost and otherwise
 * spread over later frames, so that a quick tap still shows both its press and its release.
 * PrimaryOver runs the frames and turns the primary pointer's state into short strings, which
 * makes a sequence easy to compare.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;

class InputTest : public EngineTest
{
protected:
    /// What the primary pointer does in each of the next frames, and at which x.
    std::vector<std::string> PrimaryOver(int frames)
    {
        std::vector<std::string> story;
        while (frames-- > 0)
        {
            RunFrames();
            const Pointer& primary = Raw.Primary();
            story.push_back(fmt::format("{}{}{}{}{}", primary.WentDown ? "down " : "", primary.IsHeld ? "held " : "",
                                        primary.WentUp ? "up " : "", primary.IsCancelled ? "cancelled " : "",
                                        primary.Position.x));
        }
        return story;
    }

    SimulatedInput& Hands = Device.Input();
    Input& Raw = TheEngine->Inputs();
};

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOverFramesEachAtItsOwnPosition)
{
    for (const int pointer : {MousePointer, 0})
    {
        // The first frame takes the press at 1, the second the move to 2 with the release. The
        // move to 3 shares a frame with the press at 4 and so never shows. The release at 4 gets
        // the fourth frame, and the fifth has nothing new.
        Hands.Down({1, 0}, pointer);
        Hands.Move({2, 0}, pointer);
        Hands.Up(pointer);
        Hands.Move({3, 0}, pointer);
        Hands.Tap({4, 0}, pointer);

        EXPECT_THAT(PrimaryOver(5), ElementsAre("down held 1", "up 2", "down held 4", "up 4", "4"));
        EXPECT_EQ(Raw.IsMouseInUse(), pointer == MousePointer);
    }
}

TEST_F(InputTest, ThePrimaryPointerPassesToTheFingerThatStays)
{
    Hands.Down({10, 0}, 0);
    Hands.Down({50, 0}, 1);
    EXPECT_THAT(PrimaryOver(1), ElementsAre("down held 10"));

    // Two moves in one frame add up: from (50, 0) by way of (55, 1) to (60, 2) gives a delta of
    // (10, 2).
    Hands.Move({55, 1}, 1);
    Hands.Move({60, 2}, 1);
    RunFrames();
    ASSERT_EQ(Raw.TouchCount(), 2);
    EXPECT_EQ(Raw.Pointers()[0].Delta, Vector2(0, 0));
    EXPECT_EQ(Raw.Pointers()[1].Delta, Vector2(10, 2));

    Hands.Up(0);
    // The primary jumps from 10 to 60 without a new press, and its delta stays zero, so the change
    // of finger does not look like a drag.
    EXPECT_THAT(PrimaryOver(1), ElementsAre("held 60"));
    EXPECT_EQ(Raw.TouchCount(), 1);
    EXPECT_EQ(Raw.Primary().Delta, Vector2(0, 0));

    Hands.Up(1);
    // The last position remains readable after the pointer itself is gone.
    EXPECT_THAT(PrimaryOver(2), ElementsAre("up 60", "60"));
    EXPECT_TRUE(Raw.Pointers().empty());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItIsLifted)
{
    Raw.SetMultiTouchEnabled(false);
    Hands.Down({10, 0}, 0);
    Hands.Down({50, 0}, 1);
    // Lifting the first finger does not promote the second: its move to 60 leaves no trace, and
    // the primary stays at 10.
    Hands.Up(0);
    Hands.Move({60, 0}, 1);
    Hands.Up(1);

    EXPECT_THAT(PrimaryOver(3), ElementsAre("down held 10", "up 10", "10"));
}

TEST_F(InputTest, LosingTheFocusCancelsWhatIsHeldAndItsLateReleaseIsIgnored)
{
    Hands.Down({10, 0});
    Device.SetFocus(false);
    Hands.Up();

    // The press still gets its own frame before the cancelling, and the late release adds nothing
    // to the third.
    EXPECT_THAT(PrimaryOver(3), ElementsAre("down held 10", "up cancelled 10", "10"));
}

TEST_F(InputTest, TheWheelAddsUpAndEachBackKeyGetsItsFrame)
{
    Hands.Move({7, 8});
    Hands.Wheel(1);
    Hands.Wheel(2);
    Hands.Back();
    Hands.Back();

    RunFrames();
    // A notch counts as a tenth, and both turns fall into one frame: 0.1 + 0.2.
    EXPECT_FLOAT_EQ(Raw.WheelAxis(), 0.3f);
    EXPECT_EQ(Raw.Primary().Position, Vector2(7, 8));
    EXPECT_TRUE(Raw.BackWentDown());
    RunFrames();
    EXPECT_EQ(Raw.WheelAxis(), 0);
    EXPECT_TRUE(Raw.BackWentDown());
    RunFrames();
    EXPECT_FALSE(Raw.BackWentDown());
}

TEST_F(InputTest, TypingKeepsItsOrderAndNeedsTextInput)
{
    Hands.Type("unheard");
    RunFrames();
    EXPECT_EQ(Raw.TypedText(), "");

    Raw.SetTextInput(true);
    Hands.Type("a");
    Hands.Type("b");
    Hands.Backspace();
    Hands.Type("c");
    Hands.Enter();
    Hands.Type("d");
    std::string line;
    for (int frame = 0; frame < 4; ++frame)
    {
        RunFrames();
        // Within a frame, backspaces come before the text and Enter after it. What was typed has
        // to be split over frames to fit that order: "ab", one character removed, "c", Enter and
        // "d" give "ac|d". More backspaces than characters would wrap the unsigned size.
        line.resize(line.size() - Raw.Backspaces());
        line += Raw.TypedText();
        line += Raw.EnterWentDown() ? "|" : "";
    }
    EXPECT_EQ(line, "ac|d");
}
}
}
