/*
 * Opens a modal window built from markup and checks its accept button through the opening delay, a
 * lost connection, an early close and a layout without accept behaviour. StartWithAcceptBehaviour
 * has to run before Open, since it writes the layout and starts the scene with TheNetwork bound.
 * The tests keep hold of TheNetwork and can change the connection while the window is open.
 */
#include "support/LogCapture.h"
#include "support/WindowsTest.h"
#include "windows/modal/WindowModal.h"

#include <fmt/core.h>

namespace Vasker::Windows
{
namespace
{
using namespace testing;

struct Network final : INetworkStatusProvider
{
    ReadOnlyReactiveProperty<bool> IsConnected() const override { return Connected; }

    ReactiveProperty<bool> Connected{true};
};

class WindowModalTest : public WindowsTest
{
protected:
    void StartWithAcceptBehaviour(bool hasAcceptBehaviour = true)
    {
        // The text is a format string whose only braces are the placeholder for the flag; any
        // literal brace added to the markup must be doubled.
        Write("windows/WindowModal.xml", fmt::format(R"(
            <Node name="Modal" inset="0">
              <WindowModal closeButton="Close">
                <view ContentText="Text" HasAcceptBehaviour="{}">
                  <AcceptButton UIComponent="Accept" loadingView="Accept/Loading" ContentText="Accept/Caption"/>
                </view>
              </WindowModal>
              <Node name="Text" size="400 100"><Label/></Node>
              <Node name="Close" size="150 150" position="0 400"><Image/><Button/></Node>
              <Node name="Accept" size="400 150" position="0 -400">
                <Image/><Button/>
                <Node name="Caption" inset="0"><Label/></Node>
                <Node name="Loading" inset="0"/>
              </Node>
            </Node>)",
                                                     hasAcceptBehaviour));
        Start(
            [network = TheNetwork](Container& scene) { scene.BindInstance<Network, INetworkStatusProvider>(network); });
    }

    ModalWindowPayload Question()
    {
        // The last callback fails the test if it is ever called, so closing by the button or the
        // back key must not reach it.
        return {"title_key", "Start afresh?", "yes_key", "no_key", [this] { ++Accepted; }, [] { FAIL(); }};
    }

    void Open(ModalWindowPayload payload)
    {
        Windows().OpenInHigherLayer<WindowModal>(std::move(payload));
        // This time counts towards the delay of the accept button, so waits in the tests start 0.6
        // s into it.
        RunFor(0.6s);
    }

    // Looks in whichever window is topmost, so the same path means the notice while one is up. The
    // path must exist, because the result of Find is dereferenced unchecked.
    Node& Part(std::string_view path) const { return *Windows().TopmostWindow()->HostObject().Find(path); }
    std::string Text() const { return Part("Text").GetComponent<Label>()->Text(); }

    std::shared_ptr<Network> TheNetwork = std::make_shared<Network>();
    int Accepted = 0;
};

TEST_F(WindowModalTest, HoldsTheAcceptButtonBackFromTheStartOfItsOpening)
{
    StartWithAcceptBehaviour();
    Open(Question());
    EXPECT_EQ(Text(), "Start afresh?");

    // At 2.6 s after opening the button still shows its loading node and ignores the tap; at 2.75
    // s it accepts. A delay counted from the end of the opening would fail the second half.
    RunFor(2s);
    Tap("Accept");
    EXPECT_EQ(Accepted, 0);
    EXPECT_TRUE(Part("Accept/Loading").IsActive());
    EXPECT_FALSE(Part("Accept/Caption").IsActive());

    RunFor(0.15s);
    Tap("Accept");
    EXPECT_EQ(Accepted, 1);
    EXPECT_FALSE(Part("Accept/Loading").IsActive());
    EXPECT_TRUE(Part("Accept/Caption").IsActive());
}

TEST_F(WindowModalTest, OfflineItRaisesANoticeThatCanBeDismissedOffline)
{
    StartWithAcceptBehaviour();
    TheNetwork->Connected.Set(false);
    Open(Question());
    // Waits out the delay, so that the lost connection alone keeps the taps from being accepted.
    RunFor(3s);

    // The second round also proves that the notice can be raised again after it was dismissed. Its
    // own accept button has to work offline, since its close button is hidden.
    for (const bool byBackKey : {false, true})
    {
        Tap("Accept");
        RunFor(0.6s);
        EXPECT_THAT(Shown(), ElementsAre("Darken", "Modal", "Darken", "Modal"));
        EXPECT_EQ(Text(), "No internet connection");
        EXPECT_FALSE(Part("Close").IsActive());

        byBackKey ? PressBack() : Tap("Accept");
        RunFor(0.6s);
        EXPECT_THAT(Shown(), ElementsAre("Darken", "Modal"));
        EXPECT_EQ(Text(), "Start afresh?");
    }
    EXPECT_EQ(Accepted, 0);

    // The question is still open underneath and accepts at once, with no new delay after the
    // connection returns.
    TheNetwork->Connected.Set(true);
    Tap("Accept");
    EXPECT_EQ(Accepted, 1);
}

TEST_F(WindowModalTest, ClosedEarlyItLeavesNothingWaiting)
{
    StartWithAcceptBehaviour();
    Open(Question());
    Tap("Close");
    // Capturing starts after the close and runs past the moment when the delay would have ended,
    // so a wait left behind could show itself in the log.
    LogCapture lines{LogLevel::Info};
    RunFor(3s);

    ExpectIdle();
    EXPECT_THAT(lines.Take(), IsEmpty());
}

TEST_F(WindowModalTest, WithoutAcceptBehaviourItOnlyCloses)
{
    StartWithAcceptBehaviour(false);
    Open(Question());
    // Longer than the delay in the other tests, so the count of 0 cannot come from tapping too
    // early.
    RunFor(3s);
    Tap("Accept");
    PressBack();
    RunFor(0.6s);

    EXPECT_EQ(Accepted, 0);
    ExpectIdle();
}
}
}
