/*
 * Drives the windows service through whole openings and closings in simulated time, and checks the
 * order of events, the layers on screen, the touch lock and the loaded assets. The fixture writes
 * templates and rules as XML, starts the game, and then subscribes to the four window events.
 * Those events and the hooks of Scripted windows go into the one list Events, so a single
 * comparison shows how the two interleave. Tests step time by seconds or frames, and most
 * expectations depend on where in an animation that step ends.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/WindowsTest.h"
#include "windows/bases/PayloadedWindowWithTutorial.h"
#include "windows/factory/WindowAssets.h"
#include "windows/preloading/WindowsLoaders.h"
#include "windows/waiting/WaitingScreenService.h"

namespace Vasker::Windows
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Lines = std::vector<std::string>;

// Each has its own animation. Absent has no template.
struct Pop final : Window
{
};
struct Slide final : Window
{
};
struct Plain final : Window
{
};
struct Absent final : Window
{
};

// The payload carries both where to note the steps and which step is to throw. Its assets model
// asks for the star sprite, so a test can tell from the star whether the assets of a Scripted
// window are still held.
struct Script final : IWindowAssetsPayload
{
    Script(Lines& steps, std::string failingStep = {}) : Steps{&steps}, FailingStep{std::move(failingStep)} {}

    std::shared_ptr<WindowAssetsModel> AssetsModel() const override
    {
        return std::make_shared<WindowAssetsModel>("stars", std::vector{ContentKeys{{"star"}}});
    }

    // A pointer rather than a reference, which would leave Script without copy assignment and
    // break the line that stores it in the window. The list belongs to the test and must outlive
    // the window.
    Lines* Steps;
    std::string FailingStep;
};

/// Notes its hooks, and fails in one of them.
class Scripted final : public PayloadWindow<Script>
{
    void OnOpening(const Script& script) override
    {
        // Kept before the first note, because Note reads the list and the failing step from it,
        // and the later hooks are called without the payload.
        _script = script;
        Note("opening");
    }

    void OnOpenAnimFinished() override { Note("animated"); }
    void OnOpenAnimFinishedAndTouchUnlocked() override { Note("unlocked"); }
    void OnBeginClosing() override { Note("closing"); }
    void OnClosed() override { Note("closed"); }

    void Note(const std::string& step) const
    {
        // The step is written down before the throw, so a failing hook still shows up in the list.
        _script->Steps->push_back(step);
        if (step == _script->FailingStep)
            throw std::runtime_error{"failed in " + step};
    }

    std::optional<Script> _script;
};

// Lesson and Taught name each other. Lesson gets by with the bare name as a template argument, so
// this declaration comes first and Taught can then be defined on top of Lesson.
struct Taught;

struct Lesson final : ITutorialPayloadForWindow<Taught>
{
    std::optional<TutorialPayloadForWindow<Taught>> GetPayload() const override { return Tutorial; }

    TutorialPayloadForWindow<Taught> Tutorial;
};

struct Taught final : PayloadedWindowWithTutorial<Lesson, Taught>
{
};

// One object for the whole run, shared by all tests here. Absent is left out of it.
const std::tuple<Registered<Pop>, Registered<Slide>, Registered<Plain>, Registered<Scripted>, Registered<Taught>> Types;

class WindowsServiceTest : public WindowsTest
{
protected:
    WindowsServiceTest()
    {
        WriteWindow("Pop", "");
        // The user may not close this one, which makes it an obstacle for the back key in a later
        // test, while a close asked for by code still works.
        WriteWindow("Slide", R"(animationId="TranslateFromLeft" closableFromUser="false")");
        WriteWindow("Plain", R"(animationId="None")");
        WriteWindow("Scripted", R"(animationId="Fade")");
        WriteWindow("Taught", "");
        Write("art/star.svg", Square());
        Write("resources/UIManagement/WaitingScreen.xml",
              R"(<Node name="Waiting" inset="0"><WaitingScreen closeButton="Close"/>
            <Node name="Close" size="200 200"><Image/><Button/></Node></Node>)");
        // Scripted has no rule and Taught states no game context. The test of the rules relies on
        // both gaps, and on Slide belonging to the lobby and the game at once.
        Write("resources/Rules.xml", R"(<WindowsRulesStaticData>
            <windowsRules windowName="Pop" windowSceneOwner="All" windowGameSceneContext="Classic"/>
            <windowsRules windowName="Slide" windowSceneOwner="Lobby;Game" windowGameSceneContext="All"/>
            <windowsRules windowName="Plain" windowSceneOwner="Lobby" windowGameSceneContext="All"/>
            <windowsRules windowName="Taught" windowSceneOwner="Game"/>
        </WindowsRulesStaticData>)");
        Start();
        Note(Windows().WindowOpened(), "opened");
        Note(Windows().WindowOpeningFinished(), "arrived");
        Note(Windows().WindowBeginClosing(), "leaving");
        Note(Windows().WindowClosingFinished(), "gone");
    }

    // The name serves twice, for the root node and for the window component on it, and the extra
    // fields become attributes of that component. The child node Close is what Tap("Close")
    // presses.
    void WriteWindow(const std::string& name, std::string_view fields) const
    {
        Write("windows/" + name + ".xml", fmt::format(R"(<Node name="{0}" inset="0"><{0} closeButton="Close" {1}/>
            <Node name="Close" size="200 200"><Image/><Button/></Node></Node>)",
                                                      name, fields));
    }

    void Note(const Observable<Ref<BaseWindow>>& event, const std::string& what)
    {
        // The text is captured by value, since the subscription is called long after this method
        // has returned.
        event
            .Subscribe([this, what](const auto& window) { Events.push_back(window->HostObject().Name() + " " + what); })
            .AddTo(Scope);
    }

    // Waits out the opening animation and then forgets its events, so that a test's list begins
    // with what it does next.
    template <class TWindow>
    void OpenFully()
    {
        Windows().OpenInHigherLayer<TWindow>();
        RunFor(0.6s);
        Events.clear();
    }

    // Reads the first child of the root, which is the darkening of the lowest layer, so it fits
    // tests that look at a single layer.
    float DarkenAlpha() const { return WindowsRoot().Children().front()->GetComponent<Image>()->CurrentColor().A; }
    bool HasStar() const { return Service<IAssetsProvider>().HasAsset<Sprite>("star"); }

    Lines Events;
};

TEST_F(WindowsServiceTest, OpensAndClosesUnderTheTouchLockWithHooksInOrder)
{
    Windows().OpenInCurrentLayer<Scripted>({Events});
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Scripted"));
    RunFor(0.4s);
    EXPECT_TRUE(IsTouchLocked());
    EXPECT_NEAR(DarkenAlpha(), 0.62f, 0.03f);
    RunFor(0.1s);
    EXPECT_FALSE(IsTouchLocked());
    EXPECT_FLOAT_EQ(DarkenAlpha(), 0.7f);

    // Notes "callback" when touch is free again, which is what the list below expects: the lock is
    // released before the callback runs.
    Windows().CloseTopmostWindow([&] { Events.push_back(IsTouchLocked() ? "locked" : "callback"); });
    RunFor(0.25s);
    EXPECT_TRUE(IsTouchLocked());
    EXPECT_FALSE(Windows().AllClosedAndNotOpening());
    RunFor(0.1s);
    ExpectIdle();
    // On opening, a hook comes before its event: "opening", then "opened". On closing it is the
    // other way round: "leaving", then "closing", and "gone", then "closed".
    EXPECT_THAT(Events, ElementsAre("opening", "Scripted opened", "animated", "Scripted arrived", "unlocked",
                                    "Scripted leaving", "closing", "callback", "Scripted gone", "closed"));
}

TEST_F(WindowsServiceTest, StacksThreeLayersAndReplacesTheTopmostWindowOverItsDarkening)
{
    OpenFully<Pop>();
    OpenFully<Slide>();
    // The children are Darken, Pop, Darken, Slide, so index 2 is the darkening of the upper layer.
    // The reference shows later that the replacement kept this very node instead of making
    // another.
    const Ref<Node> darken = WindowsRoot().Children()[2].get();

    Windows().OpenInCurrentLayer<Pop>();
    RunFor(1s);
    // The old window leaves while the new one arrives, so their events overlap instead of
    // following one after the other.
    EXPECT_THAT(Events, ElementsAre("Slide leaving", "Pop opened", "Slide gone", "Pop arrived"));
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Pop", "Darken", "Pop"));
    EXPECT_TRUE(darken);

    OpenFully<Plain>();
    // Plain already fills the third layer, so a request for a higher one replaces Plain, and there
    // are still three darkenings.
    OpenFully<Slide>();
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Pop", "Darken", "Pop", "Darken", "Slide"));
    EXPECT_TRUE(Windows().TopmostWindow().As<Slide>());
    EXPECT_TRUE(Windows().IsOpened<Pop>());
    EXPECT_FALSE(Windows().IsOpened<Plain>());
}

TEST_F(WindowsServiceTest, IgnoresRequestsWhileOpeningButNotWhileClosing)
{
    LogCapture warnings{LogLevel::Warning};
    // With no window open there is nothing to close, and the callback must not run. The same holds
    // further down for a close asked for during an opening.
    Windows().CloseTopmostWindow([] { FAIL(); });
    Windows().OpenInCurrentLayer<Pop>();
    Windows().OpenInHigherLayer<Slide>();
    // A refused request still gives back a task, and one that is done at once, so whoever awaits
    // it is not left hanging.
    EXPECT_TRUE(Windows().OpenInHigherLayerAsync<Slide>().IsDone());
    Windows().CloseTopmostWindow([] { FAIL(); });
    RunFor(1s);
    // Two warnings for the two refused openings; the two refused closes add none.
    EXPECT_THAT(warnings.Take(), Lines(2, "Can't open window while touch is locked"));
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Pop"));

    Windows().CloseTopmostWindow();
    // Accepted although the close has just begun. The close ends first, and its end must not take
    // away the touch lock that the opening still needs.
    Windows().OpenInCurrentLayer<Slide>();
    RunFor(0.3s);
    EXPECT_TRUE(IsTouchLocked()) << "after the close, during the opening";
    RunFor(1s);
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Slide"));
    EXPECT_FALSE(IsTouchLocked());
}

TEST_F(WindowsServiceTest, AnimatesEachKindOfWindow)
{
    Windows().OpenInCurrentLayer<Plain>();
    // Without an animation the whole opening runs inside the call, so "arrived" comes even before
    // "opened" and no time has to pass.
    EXPECT_THAT(Events, ElementsAre("Plain arrived", "Plain opened"));
    EXPECT_FLOAT_EQ(DarkenAlpha(), 0.7f);

    Events.clear();
    Windows().OpenInCurrentLayer<Pop>();
    EXPECT_THAT(Events, ElementsAre("Plain leaving", "Pop opened", "Plain gone"));
    const Ref<Node> pop = &Windows().TopmostWindow()->HostObject();
    // The starting pose is set within the call that opens the window, before any frame has run;
    // otherwise the window would flash at full size.
    EXPECT_FLOAT_EQ(pop->LocalScale().x, 0.05f);
    EXPECT_EQ(pop->GetComponent<CanvasGroup>()->Alpha(), 0);
    RunFor(0.6s);
    EXPECT_EQ(pop->LocalScale().x, 1);
    EXPECT_EQ(pop->GetComponent<CanvasGroup>()->Alpha(), 1);

    Windows().OpenInHigherLayer<Slide>();
    const Ref<Node> slide = &Windows().TopmostWindow()->HostObject();
    EXPECT_EQ(slide->LocalPosition().x, -1080);
    RunFor(0.4s);
    EXPECT_EQ(slide->LocalPosition().x, 0);
    // The window came in from -1080 and goes on to 1080, out on the other side. The callback reads
    // the node, so it has to run before the node is destroyed.
    Windows().CloseTopmostWindow([&] { EXPECT_EQ(slide->LocalPosition().x, 1080); });
    RunFor(0.4s);
    EXPECT_FALSE(slide);
}

TEST_F(WindowsServiceTest, ADarkeningThatWasClearedStaysClearAndStillGoes)
{
    Windows().OpenInCurrentLayer<Pop>();
    // Set in the middle of the opening, whose own fade would otherwise bring the darkening to 0.7.
    Windows().SetAlphaTopmostDarken(0);
    RunFor(1s);
    EXPECT_EQ(DarkenAlpha(), 0);

    Windows().DisableTopmostDarken();
    Windows().CloseTopmostWindow();
    const Task<> closed = Windows().WaitForAllWindowsClosed();
    RunFor(0.2s);
    EXPECT_FALSE(closed.IsDone());
    RunFor(0.2s);
    EXPECT_TRUE(closed.IsDone());
    ExpectIdle();
}

TEST_F(WindowsServiceTest, AFailedOpeningLeavesNothingBehind)
{
    // Four cases: a window without a template and one that throws in its first hook, each over an
    // empty screen and over an open Pop. In the latter case Pop must go as well.
    for (const bool replaces : {false, true})
    {
        for (const Action& open : {Action{[&] { Windows().OpenInCurrentLayer<Absent>(); }},
                                   Action{[&] { Windows().OpenInCurrentLayer<Scripted>({Events, "opening"}); }}})
        {
            if (replaces)
                OpenFully<Pop>();
            open();
            RunFor(1s);
            EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
            ExpectIdle();
        }
    }
}

TEST_F(WindowsServiceTest, AFailingHookStopsNeitherTheOpeningNorTheClosing)
{
    // The hook "opening" is left out, because a failure there ends the opening. After any of these
    // four the close button must still work, and exactly one error be logged.
    for (const char* step : {"animated", "unlocked", "closing", "closed"})
    {
        Windows().OpenInCurrentLayer<Scripted>({Events, step});
        RunFor(0.5s);
        Tap("Close");
        RunFor(0.5s);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(step)));
        ExpectIdle();
    }
}

TEST_F(WindowsServiceTest, AnAwaitedWindowHoldsItsAssetsForAsLongAsItLives)
{
    const Task<> opening = Windows().OpenInHigherLayerAsync<Scripted>({Events});
    RunUntil([&] { return opening.IsDone(); });
    // The task is done as soon as the window stands on the screen, while its animation still runs.
    EXPECT_TRUE(Windows().IsWindowOpening());
    EXPECT_THAT(Shown(), ElementsAre("Darken", "Scripted"));
    EXPECT_TRUE(HasStar());

    Windows().ForceCloseAllOpenWindowsImmediately();
    // Assets are let go some frames after the window is gone, not in the call itself.
    RunFrames(5);
    EXPECT_FALSE(HasStar());
    EXPECT_FALSE(Service<IAssetsProvider>().HasAsset<Template>("Scripted"));
}

TEST_F(WindowsServiceTest, AnAwaitedOpeningThatIsGivenUpLeavesNothingBehind)
{
    for (const bool replaces : {false, true})
    {
        for (const std::string_view how : {"cancelled", "ended", "overtaken"})
        {
            SCOPED_TRACE(fmt::format("{}, replacing: {}", how, replaces));
            if (replaces)
                OpenFully<Pop>();
            CancellationTokenSource source;
            // Held in an optional so that the task can be destroyed halfway, which is the case
            // "ended". It is declared after the source of its token and therefore destroyed before
            // it.
            std::optional opening =
                SuppressCancellation(Windows().OpenInCurrentLayerAsync<Scripted>({Events}, source.Token()));
            if (how == "cancelled")
                source.Cancel();
            else if (how == "ended")
                opening.reset();
            else
                Windows().ForceCloseAllOpenWindowsImmediately();
            RunFor(1s);

            ExpectIdle();
            EXPECT_FALSE(HasStar());
            EXPECT_THAT(Events, Not(Contains("opening")));
            // A task that was dropped has no result to ask for. Of the four cases left, the result
            // is false just for a cancelled opening that had no window to replace.
            if (opening)
                EXPECT_EQ(std::move(*opening).Result(), replaces || how == "overtaken");
        }
    }
}

TEST_F(WindowsServiceTest, AForcedCloseReportsEveryWindowTopmostFirst)
{
    OpenFully<Pop>();
    OpenFully<Slide>();
    // An opening is refused under the lock, but a forced close must go through, and report both
    // windows before the next frame.
    Service<ITouchLocker>().Lock();
    Windows().ForceCloseAllOpenWindowsImmediately();
    EXPECT_THAT(Events, ElementsAre("Slide leaving", "Slide gone", "Pop leaving", "Pop gone"));
    RunFrames();
    ExpectIdle();
}

TEST_F(WindowsServiceTest, AForcedCloseInAnyFrameOfAReplacementDoesNotDisturbTheNextWindow)
{
    // Stops the replacement after 0 frames, that is right after the request, then after 1, and so
    // on up to 47, to meet each stage of the overlapping animations.
    for (int frames = 0; frames < 48; ++frames)
    {
        SCOPED_TRACE(frames);
        OpenFully<Pop>();
        Windows().OpenInCurrentLayer<Pop>();
        RunFrames(frames);
        Windows().ForceCloseAllOpenWindowsImmediately();
        EXPECT_TRUE(Windows().AllClosedAndNotOpening());
        EXPECT_FALSE(IsTouchLocked());

        Windows().OpenInCurrentLayer<Slide>();
        // Anything left over from the interrupted replacement would act during this time, and free
        // the touch lock or end the new opening too early.
        RunFor(0.3s);
        EXPECT_TRUE(Windows().IsWindowOpening());
        EXPECT_TRUE(IsTouchLocked());
        RunFor(1s);
        EXPECT_THAT(Shown(), ElementsAre("Darken", "Slide"));
        Windows().ForceCloseAllOpenWindowsImmediately();
    }
}

TEST_F(WindowsServiceTest, TheCloseButtonAndTheBackKeyAnnounceThePressAndRunTheBackAction)
{
    const auto notePress = [&](const IMessageActionButton& press) { Events.emplace_back(press.Placement()); };
    Service<IMessageBrokerService>().Receive<IMessageActionButton>().Subscribe(notePress).AddTo(Scope);
    Windows().OpenInCurrentLayer<Plain>([&] { Events.push_back("back"); });
    RunFrames();
    Events.clear();

    Tap("Close");
    PressBack();
    EXPECT_THAT(Events,
                ElementsAre("MessageWindowCloseButtonPressed", "back", "MessageWindowCloseButtonPressed", "back"));
    // A back action takes the place of closing, so the window stays open after both presses.
    EXPECT_TRUE(Windows().IsOpened<Plain>());
}

TEST_F(WindowsServiceTest, TheBackKeyClosesOnlyWhatAFingerCould)
{
    const auto publish = [&](std::string_view placement) {
        Service<IMessageBrokerService>().Publish(MessagePlacement{placement});
    };
    auto& waiting = Service<IWaitingScreenService>();
    // Each pair raises something that must keep the back key from closing Pop, and takes it away
    // again. After that the same key has to work.
    const std::pair<Action, Action> obstacles[]{
        {[&] { Service<ITouchLocker>().Lock(); }, [&] { Service<ITouchLocker>().Unlock(); }},
        {[&] { publish("msg_tutorial_activated"); }, [&] { publish("msg_tutorial_deactivated"); }},
        {[&] { waiting.Open(WaitingScreenConfiguration::Builder{}.Build()); }, [&] { waiting.Close(); }},
        {[&] { OpenFully<Slide>(); }, [&] { Windows().CloseTopmostWindow(); }}};

    // With no window open, the key must simply do nothing.
    PressBack();
    for (const auto& [raise, remove] : obstacles)
    {
        OpenFully<Pop>();
        raise();
        PressBack();
        RunFor(0.5s);
        EXPECT_THAT(Events, IsEmpty());

        remove();
        // Gives Slide, the last obstacle, the time to leave, so that the next press reaches Pop.
        RunFor(0.5s);
        PressBack();
        RunFor(0.5s);
        ExpectIdle();
    }
}

TEST_F(WindowsServiceTest, ATutorialFollowsItsWindowAndCanKeepItOpen)
{
    Lesson lesson;
    // The callbacks run at the start of the opening, after the arrival and at the closing. The
    // final true keeps the close button and the back key from closing the window; a close by code
    // goes through.
    lesson.Tutorial = {[&] { Events.push_back("begun"); }, [&](Taught&) { Events.push_back("finished"); },
                       [&] { Events.push_back("closing"); }, true};
    Windows().OpenInCurrentLayer<Taught>(lesson);
    RunFor(1s);
    Tap("Close");
    PressBack();
    EXPECT_THAT(Events, ElementsAre("begun", "Taught opened", "Taught arrived", "finished"));
    Windows().CloseTopmostWindow();
    EXPECT_EQ(Events.back(), "closing");
}

TEST_F(WindowsServiceTest, AWaitingScreenEndsByItsTimeoutOrByItsLateButton)
{
    auto& waiting = Service<IWaitingScreenService>();
    WaitingScreenConfiguration::Builder builder;
    builder.SetOnAutoCloseAction([&] { Events.push_back("timeout"); }).SetOnUserClosedAction([&] {
        Events.push_back("user");
    });
    const auto tapAfter = [&](Seconds delay) {
        RunFor(delay);
        Hand{Device}.Tap({270, 480});
    };

    waiting.Open(builder.Build());
    // Ignored, because a screen is already open: the tap at 9.8 s would otherwise hit the button
    // due after 3 s. The builder itself does keep the button for the next Build.
    waiting.Open(builder.SetWithCloseButton(3s).Build());
    tapAfter(9.8s);
    EXPECT_TRUE(waiting.IsOpen());
    RunFor(0.3s);
    EXPECT_FALSE(waiting.IsOpen());

    waiting.Open(builder.Build());
    tapAfter(2.8s);
    EXPECT_TRUE(waiting.IsOpen());
    // The first tap, at 2.8 s, comes before the button; this one, at 3.1 s, hits it. The 10 s that
    // follow show that the timeout no longer fires after the user has closed the screen.
    tapAfter(0.3s);
    EXPECT_FALSE(waiting.IsOpen());
    RunFor(10s);
    EXPECT_THAT(Events, ElementsAre("timeout", "user"));
}

TEST_F(WindowsServiceTest, TheRulesSayWhichWindowsAreLoadedAhead)
{
    const auto& addresses = Service<IWindowsAddressesProvider>();
    EXPECT_THAT(addresses.GetWindowsAddressesFor(WindowSceneOwner::All), ElementsAre("Pop"));
    EXPECT_THAT(addresses.GetWindowsAddressesFor(WindowSceneOwner::Lobby), ElementsAre("Slide", "Plain"));
    // Slide gets in with the context All because the game is among its owners. Plain has the same
    // context but belongs to the lobby alone, and Taught names no context, so both stay out.
    EXPECT_THAT(addresses.GetWindowsAddressesForGameMode(WindowGameSceneContext::Classic), ElementsAre("Pop", "Slide"));
    EXPECT_THAT(WindowsRulesStaticData::GetDerivedTypes<Window>(),
                testing::AllOf(testing::IsSupersetOf({"Plain", "Pop", "Slide"}), Not(Contains("Scripted"))));

    const Task<> lobby = Service<ILobbyWindowsLoader>().Preload();
    const Task<> game = Service<IGameWindowsLoader>().Preload();
    RunUntil([&] { return lobby.IsDone() && game.IsDone(); });
    // Slide was loaded for the lobby and for the game, so it outlives the release of one of them.
    // Plain was the lobby's alone and goes.
    Service<ILobbyWindowsLoader>().Release();
    RunFrames(5);
    EXPECT_TRUE(Service<IAssetsProvider>().HasAsset<Template>("Slide"));
    EXPECT_FALSE(Service<IAssetsProvider>().HasAsset<Template>("Plain"));
}
}
}
