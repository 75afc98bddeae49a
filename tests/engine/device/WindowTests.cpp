/*
 * Runs the real SDL device and engine against a virtual X screen, with clicks, keys, resizing and
 * hiding coming from outside the process. Those take effect some time later, so the tests run
 * frames until the expected state is seen instead of checking at once. A counting wrapper around
 * the device tells how many frames were presented. The last tests make their devices by hand, to
 * look at failures and signals while the window is still being opened.
 */
#include "engine/Engine.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/sdl/SdlDevice.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/scene/TemplateReader.h"
#include "engine/ui/Button.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/PixelTest.h"
#include "support/VirtualScreen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <ctime>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;

// Do passes this title along with its actions to say which window they are for, so the device must
// be opened with the same one.
constexpr const char* Title = "Window under test";

/// The real device, counting the frames that reach its screen.
class CountingDevice final : public IDevice, private IDisplay
{
public:
    // Keeps a reference, so the wrapped device has to outlive this one.
    explicit CountingDevice(SdlDevice& device) : _device{device} {}

    int Presented() const { return _presented; }

    PlatformKind Platform() const override { return _device.Platform(); }
    IClock& Clock() override { return _device.Clock(); }
    // Returning itself instead of the device's display is what brings each Present through the
    // counter. All other services go straight to the real device.
    IDisplay& Display() override { return *this; }
    ISpeaker& Speaker() override { return _device.Speaker(); }
    IInputSource& Input() override { return _device.Input(); }
    IHttp& Http() override { return _device.Http(); }
    IPreferences& Preferences() override { return _device.Preferences(); }
    INotifications& Notifications() override { return _device.Notifications(); }
    IAnalytics& Analytics() override { return _device.Analytics(); }
    IRewardedVideo& RewardedVideo() override { return _device.RewardedVideo(); }
    ILinks& Links() override { return _device.Links(); }
    char DecimalSeparator() const override { return _device.DecimalSeparator(); }
    std::string DataFolderPath() const override { return _device.DataFolderPath(); }
    void Poll() override { _device.Poll(); }
    bool HasFocus() const override { return _device.HasFocus(); }
    bool IsQuitRequested() const override { return _device.IsQuitRequested(); }
    void Flush() override { _device.Flush(); }

private:
    Vector2Int Size() const override { return _device.Display().Size(); }
    Rect SafeArea() const override { return _device.Display().SafeArea(); }
    bool IsVisible() const override { return _device.Display().IsVisible(); }
    bool TakesBlocks() const override { return _device.Display().TakesBlocks(); }
    Vector2Int BeginDrawing() override { return _device.Display().BeginDrawing(); }

    void Present() override
    {
        ++_presented;
        _device.Display().Present();
    }

    SdlDevice& _device;
    int _presented = 0;
};

/// The real device on an X server of its own.
class WindowTest : public testing::Test, private IAssetResolver
{
protected:
    void SetUp() override
    {
        // Each of the three objects refers to the one made before it, so the order matters.
        Device.emplace(SdlDeviceOptions{.Title = Title, .WindowSize = {270, 480}, .DataFolder = Folder.Path()});
        Counted.emplace(*Device);
        TheEngine.emplace(*Counted);
    }

    Ref<Node> Build(std::string_view xml)
    {
        // What was read serves as a template and goes at the end of this statement. The returned
        // Ref is to the copy in the active scene.
        return TheEngine->Scenes().Active().Instantiate(*ReadNodes(Markup::Parse(xml, "test.xml"), *this));
    }

    // ASSERT_TRUE needs a function returning void and leaves just that function, so the calling
    // test goes on after a failure here.
    static void Do(const std::string& actions) { ASSERT_TRUE(VirtualScreen::Do(Title, actions)) << actions; }

    template <class Condition>
    bool RunUntil(Condition isMet)
    {
        // The frame comes before the check because running it is what takes in events from the X
        // server.
        return Eventually([&] {
            TheEngine->RunFrame();
            return isMet();
        });
    }

    /// The presses and releases that the game sees, up to the first release.
    std::vector<std::string> NextClick()
    {
        std::vector<std::string> seen;
        // The pointer's flags tell of the current frame, so they are read after each one.
        // Positions are rounded to one decimal to be compared as text.
        const Pointer& pointer = TheEngine->Inputs().Primary();
        RunUntil([&] {
            if (pointer.WentDown || pointer.WentUp)
                seen.push_back(fmt::format("{} {:.1f} {:.1f}", pointer.WentDown ? "down" : "up", pointer.Position.x,
                                           pointer.Position.y));
            return pointer.WentUp;
        });
        return seen;
    }

private:
    // The markup in these tests names no assets, so nothing needs to be found.
    Ref<Asset> Find(AssetKind, std::string_view) override { return {}; }

    // Declared before the device so that the screen is there first and goes last. Members are
    // destroyed in reverse order: the engine, the wrapper, the device, the folder and then the
    // screen.
    VirtualScreen _screen;

protected:
    TemporaryFolder Folder;
    std::optional<SdlDevice> Device;
    std::optional<CountingDevice> Counted;
    std::optional<Engine> TheEngine;
};

TEST_F(WindowTest, TakesClicksKeysResizingAndSignalsFromOutside)
{
    // The anchors give left, bottom, right and top as shares of the picture. At 270 by 480 the
    // button covers x from 81 to 108 and y from 360 to 432.
    const Ref<Node> canvas = Build(R"(
        <Node><Canvas/><GraphicRaycaster/>
          <Node anchor="0.3 0.75 0.4 0.9" inset="0"><Image/><Button/></Node>
        </Node>)");
    int clicks = 0;
    const Subscription counting = canvas->GetComponentInChildren<Button>()->Clicked().Subscribe([&] { ++clicks; });
    TheEngine->RunFrame();

    // The window counts y from the top and the picture from the bottom. The click is at the centre
    // of its pixel, so y is 480 - 80.5 = 399.5.
    Do("mousemove --window %1 100 80 click 1");
    EXPECT_THAT(NextClick(), ElementsAre("down 100.5 399.5", "up 100.5 399.5"));
    EXPECT_EQ(clicks, 1);

    Do("windowsize %1 600 400");
    // The picture is at most three quarters as wide as it is high, so 400 high gives 300 wide and
    // bars of 150 on each side. Clicking before the new size is known would be judged by the old
    // one.
    ASSERT_TRUE(RunUntil([&] { return Device->Display().Size() == Vector2Int{300, 400}; }));
    Do("mousemove --window %1 100 80 click 1");
    // 250 - 150 puts this at the same picture x, 100.5, as the click before the resize.
    Do("mousemove --window %1 250 80 click 1");
    EXPECT_THAT(NextClick(), ElementsAre("down 100.5 319.5", "up 100.5 319.5")) << "The first click was on a bar";
    EXPECT_EQ(clicks, 2);
    // The button now starts at x 0.3 * 300 = 90, so 100 is on it and 80 is beside it.
    const Picture picture{TheEngine->Rendering().Capture()};
    EXPECT_THAT(picture.At({100, 319}), testing::Not(IsColor("black")));
    EXPECT_THAT(picture.At({80, 319}), IsColor("black"));

    Input& input = TheEngine->Inputs();
    // X reports a turn of the wheel as a button press, and button 4 is upwards.
    Do("click 4");
    EXPECT_TRUE(RunUntil([&] { return input.WheelAxis() == 0.1f; }));
    input.SetTextInput(true);
    // The key goes to whichever window has the focus, so the focus is set first.
    Do("windowfocus --sync %1 key --window 0 7");
    EXPECT_TRUE(RunUntil([&] { return input.TypedText() == "7"; }));
    Do("key --window 0 Escape");
    EXPECT_TRUE(RunUntil([&] { return input.BackWentDown(); }));

    std::vector<bool> focus;
    const Subscription watching = TheEngine->FocusChanged().Subscribe([&](bool hasIt) { focus.push_back(hasIt); });
    Do("windowunmap --sync %1");
    // Checking the size of the list also proves that hiding is told once.
    EXPECT_TRUE(RunUntil([&] { return focus.size() == 1 && !Device->Display().IsVisible(); }));
    Do("windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(RunUntil([&] { return focus.size() == 2 && Device->Display().IsVisible(); }));
    EXPECT_THAT(focus, ElementsAre(false, true));

    const Subscription saving = TheEngine->Quitting().Subscribe([&] { Device->Preferences().SetInt("saved", 1); });
    // By default this signal ends the process, so the device must have taken it over.
    std::raise(SIGTERM);
    ASSERT_TRUE(RunUntil([&] { return TheEngine->IsQuitRequested(); }));
    // The test calls no Flush itself, so quitting has to write what the Quitting handler has set.
    EXPECT_THAT(Folder.Read("preferences.json"), testing::HasSubstr("saved"));
}

/// Both per second of real time. CPU time is that of the whole process, with GL's threads.
struct Pace
{
    double FramesDrawn = 0;
    double CpuSeconds = 0;
};

TEST_F(WindowTest, KeepsToSixtyFramesASecondWithoutSpinningAndDrawsNothingWhileHidden)
{
    Build(R"(<Node><Canvas/><Node anchor="0 0 1 1" inset="0"><Image color="#3a7bd5"/></Node></Node>)");
    const auto measure = [&](Seconds duration) {
        using std::chrono::steady_clock;
        // Time spent asleep does not count here, so waiting for the next frame by spinning would
        // show up as nearly a whole second per second.
        const auto cpuTime = [] {
            timespec time{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
        };
        const int drawnBefore = Counted->Presented();
        const double cpuBefore = cpuTime();
        const steady_clock::time_point start = steady_clock::now();
        while (steady_clock::now() - start < duration)
            TheEngine->RunFrame();
        // The last frame may end after the asked duration, so the time that really passed is the
        // divisor.
        const double wall = Seconds{steady_clock::now() - start}.count();
        return Pace{(Counted->Presented() - drawnBefore) / wall, (cpuTime() - cpuBefore) / wall};
    };
    // The result is dropped, so that the work of starting up is not measured.
    measure(Seconds{0.5});

    // Without a limit such a frame would come hundreds of times a second. A loaded machine may drop some.
    const Pace shown = measure(Seconds{2});
    // The upper limit allows for a frame at the edge of the measurement: 121 in two seconds is
    // 60.5.
    EXPECT_THAT(shown.FramesDrawn, testing::AllOf(testing::Ge(20), testing::Le(61)));
    EXPECT_LT(shown.CpuSeconds, 0.4);

    Do("windowunmap --sync %1");
    ASSERT_TRUE(RunUntil([&] { return !Device->Display().IsVisible(); }));
    const Pace hidden = measure(Seconds{1});
    EXPECT_EQ(hidden.FramesDrawn, 0);
    EXPECT_LT(hidden.CpuSeconds, 0.2);

    Do("windowmap --sync %1");
    // Read before a frame has run since the window came back. RunUntil stops at the first frame
    // that finds it visible, so a difference of one means that this same frame drew.
    const int drawn = Counted->Presented();
    ASSERT_TRUE(RunUntil([&] { return Device->Display().IsVisible(); }));
    EXPECT_EQ(Counted->Presented(), drawn + 1) << "The frame that learns of it draws";
    const Picture picture{TheEngine->Rendering().Capture()};
    EXPECT_THAT(picture.At({135, 240}), IsColor("#3a7bd5"));
}

// The window and its GL are made on a thread of their own while the game gets going, so whatever comes of that is only
// heard in the frames that follow.
TEST(OpeningWindowTest, WithoutGlTheFirstFramesSaySoAndDrawNothing)
{
    const VirtualScreen screen;
    // SDL loads its EGL library from the path in this variable, so it must be set before the
    // device starts to open its window. It is removed again for the tests that follow.
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    const ScopeExit restore{[] { unsetenv("SDL_VIDEO_EGL_DRIVER"); }};
    const TemporaryFolder folder;
    SdlDevice device{{.Title = Title, .DataFolder = folder.Path()}};
    Engine engine{device};

    EXPECT_THAT(
        [&] {
            for (int frame = 0; frame < 3; ++frame)
                engine.RunFrame();
        },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("OpenGL ES 3 is not available")));
    EXPECT_FALSE(device.Display().IsVisible());
    // The failure is not forgotten after it has been thrown once, so drawing goes on being
    // refused.
    EXPECT_THROW(device.Display().BeginDrawing(), std::runtime_error);
}

TEST(OpeningWindowTest, ADeviceMayGoBeforeItsWindowIsThereAndASignalMeanwhileIsHeard)
{
    const VirtualScreen screen;
    const TemporaryFolder folder;
    {
        // Destroyed at the end of this block, when its window may still be in the making. The
        // device below then has to open normally on the same screen.
        const SdlDevice leftAtOnce{{.Title = Title, .DataFolder = folder.Path()}};
    }

    SdlDevice device{{.Title = Title, .DataFolder = folder.Path()}};
    // Comes before the first frame, so the signal must be caught from construction on and kept
    // until the engine asks.
    std::raise(SIGTERM);
    Engine engine{device};
    EXPECT_TRUE(Eventually([&] {
        engine.RunFrame();
        return engine.IsQuitRequested();
    }));
    EXPECT_TRUE(device.Display().IsVisible());
}

TEST(NoWindowTest, WithoutADisplayTheDeviceSaysSoInsteadOfRunningUnseen)
{
    // Must come before the device is made. Unlike missing GL, a missing display is reported by the
    // constructor itself.
    LeaveTheDesktop();
    const TemporaryFolder folder;

    EXPECT_THAT([&] { SdlDevice({.DataFolder = folder.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("There is no display")));
}
}
}
