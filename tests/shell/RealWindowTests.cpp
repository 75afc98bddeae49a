#include "engine/catalogue/CatalogueOptions.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "lobby/dialogues/chat/DialogueChatRootView.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "shell/GameTest.h"
#include "shell/scenes/SceneTransition.h"
#include "support/VirtualScreen.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>

namespace Vasker::Shell
{
namespace
{
using namespace Engine;
using namespace std::chrono_literals;

constexpr Vector2Int ScreenSize{270, 480};

/// The share of pixels that may differ between two looks at one moment of play: what moves by itself.
constexpr double LooksAlike = 0.1;

/// Long enough for any step to show that it has been taken.
constexpr auto Reaction = 3s;

/// One click of a new player, and what the screen shows just before it.
struct Step
{
    std::string What;
    /// Window points, from the top left.
    Vector2Int Point;
    Pixels Look;
};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + index));
    return value;
}

int LowestBit(std::uint32_t mask)
{
    int bit = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

/// A window dump of 32 bits a pixel, as xwd writes it of a 24-bit screen.
Pixels ReadWindowDump(const std::string& bytes)
{
    enum Field : std::size_t
    {
        HeaderSize = 0,
        Width = 4,
        Height = 5,
        ByteOrder = 7,
        BitsPerPixel = 11,
        BytesPerLine = 12,
        RedMask = 14,
        GreenMask = 15,
        BlueMask = 16,
        ColourCount = 19,
    };
    constexpr std::size_t ColourBytes = 12;
    const auto field = [&](Field name) { return BigEndianAt(bytes, name * 4); };
    if (bytes.size() < 100 || field(BitsPerPixel) != 32)
        return {};

    const Vector2Int size{static_cast<int>(field(Width)), static_cast<int>(field(Height))};
    const std::size_t start = field(HeaderSize) + field(ColourCount) * ColourBytes;
    const bool isBigEndian = field(ByteOrder) == 1;
    Pixels pixels{.Size = size};
    pixels.Bytes.reserve(pixels.TotalBytes());
    for (int row = 0; row < size.y; ++row)
    {
        for (int column = 0; column < size.x; ++column)
        {
            const std::size_t at = start + row * field(BytesPerLine) + column * 4;
            std::uint32_t value = BigEndianAt(bytes, at);
            if (!isBigEndian)
                value = __builtin_bswap32(value);
            for (const Field mask : {RedMask, GreenMask, BlueMask})
                pixels.Bytes.push_back(static_cast<std::uint8_t>((value & field(mask)) >> LowestBit(field(mask))));
            pixels.Bytes.push_back(255);
        }
    }
    return pixels;
}

/// The share of pixels whose colour differs clearly; all of them when the sizes differ.
double Difference(const Pixels& first, const Pixels& second)
{
    constexpr int Clearly = 32;
    if (first.Size != second.Size || first.Bytes.size() != second.Bytes.size() || first.Bytes.empty())
        return 1;
    int differing = 0;
    for (std::size_t at = 0; at < first.Bytes.size(); at += 4)
    {
        for (std::size_t channel = 0; channel < 3; ++channel)
        {
            if (std::abs(first.Bytes[at + channel] - second.Bytes[at + channel]) > Clearly)
            {
                ++differing;
                break;
            }
        }
    }
    return differing / static_cast<double>(first.Size.x * first.Size.y);
}

/// Whether any item is marked as found in the save that preferences.json holds.
bool HoldsAFind(const Json& value)
{
    if (const auto* members = value.As<Json::Members>())
    {
        for (const auto& [name, member] : *members)
        {
            const Json* found = name == "_isFound" ? member.Find("Value") : nullptr;
            if ((found && found->As<bool>() && *found->As<bool>()) || HoldsAFind(member))
                return true;
        }
    }
    if (const auto* items = value.As<Json::Items>())
        return std::ranges::any_of(*items, HoldsAFind);
    return false;
}

bool SaveHoldsAFind(const std::string& preferences)
{
    const Json all = Json::Parse(preferences);
    const Json* save = all.Find("UserData");
    return save && save->As<std::string>() && HoldsAFind(Json::Parse(*save->As<std::string>()));
}

/// The real game in a window of its own, played by clicks alone. Where to click, and when, comes from the same game on
/// the simulated device at the same size and seed: the same nodes lie at the same places, and look the same.
class RealWindowTest : public GameTest
{
protected:
    /// Plays the simulated game from a new save to its first found item.
    std::vector<Step> WhatANewPlayerDoes()
    {
        StartWithLessons(Playtest::PointerKind::Mouse, ScreenSize);
        std::vector<Step> steps;
        while (!SaveHoldsAFind(DataFile("preferences.json")))
        {
            if (steps.size() == 10)
                throw std::runtime_error{"A new player meets no item to find"};
            Me().WaitFor("something to click", [&] {
                return !Service<SceneTransition>().IsUnderWay() &&
                       (Listener().IsChatOpen() || Pupil().IsInLesson() || Me().Find<Lobby::ClusterArtViewRoot>());
            });
            const auto [step, hasPassed] = NextStep();
            // Where the real click lands: the middle of that pixel.
            const Vector2 point{static_cast<float>(step.Point.x) + 0.5f,
                                static_cast<float>(ScreenSize.y - step.Point.y) - 0.5f};
            steps.push_back(step);
            Me().Tap(point);
            Me().WaitFor(step.What + " to pass", hasPassed);
            // For the save to take in what the tap did.
            Me().Wait(Seconds{1});
        }
        return steps;
    }

private:
    /// What the screen shows now, and how to tell that it has gone.
    std::pair<Step, std::function<bool()>> NextStep()
    {
        const auto inWindow = [](Vector2 point) {
            return Vector2Int{static_cast<int>(point.x), ScreenSize.y - 1 - static_cast<int>(point.y)};
        };
        if (Listener().IsChatOpen())
        {
            Listener().WaitForPhrase(0);
            const Ref<Button> skip = Me().Find<Lobby::DialogueChatRootView>()->ButtonSkip;
            return {{"the dialogue", inWindow(Me().CentreOf(skip->HostObject())), Look()},
                    [this] { return !Listener().IsChatOpen(); }};
        }
        if (Pupil().WaitForStep())
        {
            const Vector2 fingertip = Pupil().Fingertip().value();
            return {{"the lesson", inWindow(fingertip), Look()},
                    [this, fingertip] { return !Pupil().Overlay() || Pupil().Fingertip() != fingertip; }};
        }
        Me().Wait(Seconds{0.7});
        return {{"the splash", inWindow(Me().ScreenSize() * 0.5f), Look()},
                [this] { return !Me().Find<Lobby::ClusterArtViewRoot>(); }};
    }

    Pixels Look() { return Me().Game().Rendering().Capture(); }
};

TEST_F(RealWindowTest, ANewPlayerClicksTheirWayToAFirstFoundItemAndHearsTheGame)
{
    const std::vector<Step> steps = WhatANewPlayerDoes();

    const VirtualScreen screen;
    const TemporaryFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder.Path() / "heard.raw").c_str(), 1);
    const auto program = std::filesystem::path{PackedContentFolder()}.replace_filename("bin") / "nookwood";
    ChildProcess game{{program, "--data-dir", folder.Path() / "save", "--size",
                       fmt::format("{}x{}", ScreenSize.x, ScreenSize.y), "--seed", "1"},
                      folder.Path() / "log"};

    const std::string window = ChildProcess{{"xdotool", "search", "--sync", "--name", "Nookwood"}}.ReadLine().value();
    const auto look = [&] {
        const std::string dump = folder.Path() / "window.xwd";
        if (!ChildProcess{{"xwd", "-silent", "-id", window, "-out", dump}}.Succeeds())
            return Pixels{};
        return ReadWindowDump(folder.Read("window.xwd"));
    };
    const auto waitUntil = [&](auto isMet, auto within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (; !isMet(); std::this_thread::sleep_for(100ms))
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
        }
        return true;
    };

    for (const Step& step : steps)
    {
        ASSERT_TRUE(waitUntil([&] { return Difference(look(), step.Look) < LooksAlike; }, 60s))
            << "The window never showed " << step.What << "; its log:\n"
            << folder.Read("log");
        // A click that comes before the game takes one changes nothing, and is made again.
        for (int clicks = 0;; ++clicks)
        {
            ASSERT_LT(clicks, 5) << "Clicks on " << step.What << " do nothing";
            ASSERT_TRUE(VirtualScreen::Do(
                "Nookwood", fmt::format("mousemove --window %1 {} {} click 1", step.Point.x, step.Point.y)));
            if (waitUntil([&] { return Difference(look(), step.Look) >= LooksAlike; }, Reaction))
                break;
        }
    }
    // Long enough for the item to reach its goal.
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(VirtualScreen::Close("Nookwood"));
    EXPECT_TRUE(game.Succeeds()) << folder.Read("log");

    EXPECT_TRUE(SaveHoldsAFind(folder.Read("save/preferences.json")));

    const std::string heard = folder.Read("heard.raw");
    ASSERT_GE(heard.size(), sizeof(std::int16_t)) << "Nothing was played";
    std::vector<std::int16_t> samples(heard.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), heard.data(), samples.size() * sizeof(std::int16_t));
    const auto loud = std::ranges::count_if(samples, [](std::int16_t sample) { return std::abs(sample) > 500; });
    EXPECT_GT(loud, static_cast<long>(samples.size() / 10)) << "Of " << samples.size() << " samples";

    EXPECT_THAT(folder.Read("log"), testing::Not(testing::HasSubstr("[error]")));
}
}
}
