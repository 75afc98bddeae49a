/*
 * Opens modal windows in the running game and checks that their layout holds and that they close
 * in order. Nodes are looked up by path in the topmost window, with timed waits between steps for
 * the windows to move. One test reopens a single modal with ever longer texts; the other piles
 * windows up, sends hurried input and follows the events that mark the beginning and end of
 * closing.
 */
#include "engine/render/Renderer.h"
#include "shell/GameTest.h"
#include "windows/modal/WindowModal.h"
#include "windows/root/TouchLocker.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/settings/WindowSettings.h"

#include <random>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

class ModalTest : public GameTest
{
protected:
    IWindowsService& Windows() { return Service<IWindowsService>(); }
    // Looks in whichever window is topmost at the moment of the call, so one must be open, and the
    // same path can lead elsewhere once a layer closes.
    Ref<Node> Part(std::string_view path) { return Windows().TopmostWindow()->HostObject().Find(path); }
    Rect OnScreen(std::string_view path) { return Me().Game().Rendering().ScreenRectOf(*Part(path)); }
};

TEST_F(ModalTest, ShortAndLongTextsFit)
{
    Start();
    std::string text;
    for (int sentences = 1; sentences <= 16; sentences *= 2)
    {
        // The text is kept between rounds, so only the missing sentences are added: going from 4
        // to 8 appends four.
        while (std::ranges::count(text, '.') < sentences)
            text += "Nobody has seen the key since the last fair. ";
        Service<IModalWindowOpener>().Open(text);
        Me().Wait(0.6s);

        Label& label = *Part("Room/Panel/Card/Text")->GetComponent<Label>();
        // Y grows upwards, so text that overflows ends below the lower edge of its area.
        EXPECT_GE(label.EndOfText().y, label.TextArea().Min.y) << sentences;
        EXPECT_GT(OnScreen("Room/Panel/Card/Text").Min.y, OnScreen("Room/Panel/Accept").Max.y) << sentences;
        EXPECT_GE(OnScreen("Room/Panel").Min.y, 0) << sentences;
        EXPECT_LE(OnScreen("Room/Panel/Bell").Max.y, Me().ScreenSize().y) << sentences;
        Me().Press(Part("Room/Panel/Accept"));
        Me().Wait(0.3s);
    }
}

/// The game has no connection here, so the question's button raises the notice as a third layer.
TEST_F(ModalTest, FastTapsAndBackKeysCloseOneLayerAtATimeAndLeaveTouchFree)
{
    Start(Playtest::PointerKind::Finger);
    const Ref<Node> cog = &Me().Find<ButtonSettings>()->HostObject();
    int closing = 0;
    int noticesClosed = 0;
    const Subscription begun = Windows().WindowBeginClosing().Subscribe([&](const Ref<BaseWindow>&) {
        // Closings must not overlap: a second one begun before the first has finished would bring
        // the counter to 2.
        EXPECT_EQ(++closing, 1);
        noticesClosed += Windows().OpenedWindows().size() == 2;
    });
    const Subscription ended = Windows().WindowClosingFinished().Subscribe([&](const Ref<BaseWindow>&) { --closing; });

    std::minstd_rand random{1};
    for (int round = 0; round < 8; ++round)
    {
        std::vector<Vector2> targets{Me().CentreOf(*cog)};
        Me().Press(cog);
        Me().Wait(0.6s);
        ModalWindowPayload question{"Start afresh?", [] { FAIL(); }};
        question.AcceptDelaySeconds = 0s;
        Windows().OpenInHigherLayer<WindowModal>(question);
        Me().Wait(0.6s);
        targets.push_back(OnScreen("Room/Panel/Close").Center());
        targets.push_back(OnScreen("Room/Panel/Accept").Center());
        targets.push_back(Me().CentreOf(*Me().Find<WindowSettings>()->HostObject().Find("Panel/Close")));
        Me().Press(Part("Room/Panel/Accept"));

        for (int events = 0; events < 40 && !Windows().AllClosedAndNotOpening(); ++events)
        {
            // The tap below follows in any case, so about a quarter of the passes send both a back
            // key and a tap.
            if (random() % 4 == 0)
                Device().Input().Back();
            Me().Tap(targets[random() % targets.size()]);
        }

        Me().Wait(0.6s);
        while (Windows().TopmostWindow())
        {
            ASSERT_FALSE(Service<ITouchLocker>().IsLocked());
            Me().PressBack();
            Me().Wait(0.3s);
        }
        // The next round begins by pressing the cog, so nothing may be left over it.
        ASSERT_TRUE(Me().CanPress(*cog));
    }
    EXPECT_GE(noticesClosed, 8);
}
}
}
