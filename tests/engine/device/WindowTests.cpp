#include "engine/Engine.h"
#include "engine/device/sdl/SdlDevice.h"
#include "engine/device/storage/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/scene/TemplateReader.h"
#include "engine/ui/Button.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/PixelTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;

constexpr const char* Title = "Window under test";

/// Hides the desktop of whoever runs the tests.
void LeaveTheDesktop()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Otherwise libdbus tries to launch a bus for the new display, and leaks in doing so.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

/// The real device on an X server of its own.
class WindowTest : public testing::Test, private IAssetResolver
{
protected:
    void SetUp() override
    {
        LeaveTheDesktop();
        // The server names its display once it is ready.
        setenv("DISPLAY", (":" + _server.ReadLine().value()).c_str(), 1);
        Device.emplace(SdlDeviceOptions{.Title = Title, .WindowSize = {270, 480}, .DataFolder = Folder.Path()});
        TheEngine.emplace(*Device);
    }

    Ref<Node> Build(std::string_view xml)
    {
        return TheEngine->Scenes().Active().Instantiate(*ReadNodes(Markup::Parse(xml, "test.xml"), *this));
    }

    /// Has xdotool find the window, as "%1", and do something.
    static void Do(const std::string& actions)
    {
        std::vector<std::string> command{"xdotool", "search", "--sync", "--name", Title};
        std::istringstream words{actions};
        for (std::string word; words >> word;)
            command.push_back(word);
        ASSERT_TRUE(ChildProcess{command}.Succeeds()) << actions;
    }

    template <class Condition>
    bool RunUntil(Condition isMet)
    {
        return Eventually([&] {
            TheEngine->RunFrame();
            return isMet();
        });
    }

    /// The presses and releases that the game sees, up to the first release.
    std::vector<std::string> NextClick()
    {
        std::vector<std::string> seen;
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
    Ref<Asset> Find(AssetKind, std::string_view) override { return {}; }

    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}};

protected:
    TemporaryFolder Folder;
    std::optional<SdlDevice> Device;
    std::optional<Engine> TheEngine;
};

TEST_F(WindowTest, TakesClicksKeysResizingAndSignalsFromOutside)
{
    const Ref<Node> canvas = Build(R"(
        <Node><Canvas/><GraphicRaycaster/>
          <Node anchor="0.3 0.75 0.4 0.9" inset="0"><Image/><Button/></Node>
        </Node>)");
    int clicks = 0;
    const Subscription counting = canvas->GetComponentInChildren<Button>()->Clicked().Subscribe([&] { ++clicks; });
    TheEngine->RunFrame();

    Do("mousemove --window %1 100 80 click 1");
    EXPECT_THAT(NextClick(), ElementsAre("down 100.5 399.5", "up 100.5 399.5"));
    EXPECT_EQ(clicks, 1);

    Do("windowsize %1 600 400");
    ASSERT_TRUE(RunUntil([&] { return Device->Display().Size() == Vector2Int{300, 400}; }));
    Do("mousemove --window %1 100 80 click 1");
    Do("mousemove --window %1 250 80 click 1");
    EXPECT_THAT(NextClick(), ElementsAre("down 100.5 319.5", "up 100.5 319.5")) << "The first click was on a bar";
    EXPECT_EQ(clicks, 2);
    const Picture picture{TheEngine->Rendering().Capture()};
    EXPECT_THAT(picture.At({100, 319}), testing::Not(IsColor("black")));
    EXPECT_THAT(picture.At({80, 319}), IsColor("black"));

    Input& input = TheEngine->Inputs();
    Do("click 4");
    EXPECT_TRUE(RunUntil([&] { return input.WheelAxis() == 0.1f; }));
    input.SetTextInput(true);
    Do("windowfocus --sync %1 key --window 0 7");
    EXPECT_TRUE(RunUntil([&] { return input.TypedText() == "7"; }));
    Do("key --window 0 Escape");
    EXPECT_TRUE(RunUntil([&] { return input.BackWentDown(); }));

    std::vector<bool> focus;
    const Subscription watching = TheEngine->FocusChanged().Subscribe([&](bool hasIt) { focus.push_back(hasIt); });
    Do("windowunmap --sync %1");
    EXPECT_TRUE(RunUntil([&] { return focus.size() == 1 && !Device->Display().IsVisible(); }));
    Do("windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(RunUntil([&] { return focus.size() == 2 && Device->Display().IsVisible(); }));
    EXPECT_THAT(focus, ElementsAre(false, true));

    const Subscription saving = TheEngine->Quitting().Subscribe([&] { Device->Preferences().SetInt("saved", 1); });
    std::raise(SIGTERM);
    ASSERT_TRUE(RunUntil([&] { return TheEngine->IsQuitRequested(); }));
    EXPECT_THAT(Folder.Read("preferences.json"), testing::HasSubstr("saved"));
}

TEST(NoWindowTest, WithoutADisplayTheDeviceSaysSoInsteadOfRunningUnseen)
{
    LeaveTheDesktop();
    const TemporaryFolder folder;

    EXPECT_THAT([&] { SdlDevice({.DataFolder = folder.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("There is no display")));
}
}
}
