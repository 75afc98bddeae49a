/*
 * Takes the whole way into developer mode through the screen: settings window, taps on the
 * version, code, debug panel, Apply and back to the lobby. OpenCodeWindow and TryCode make up
 * GoToPanel, and ApplyAndPlay goes on from there, so a test can stop at the stage it needs. The
 * code is set in the constructor, before the first Start. The times of the taps are set on the
 * device's clock instead of being waited for. A further Start ends the mode along with the game.
 */
#include "engine/base/LiveCounts.h"
#include "engine/text/Label.h"
#include "episode/boosters/BoosterView.h"
#include "episode/finish/WindowLevelComplete.h"
#include "shell/GameTest.h"
#include "shell/devmode/DebugSettingsPresenter.h"
#include "shell/devmode/DecimalText.h"
#include "shell/devmode/DevModeMessages.h"
#include "shell/devmode/DeveloperOnlyViews.h"
#include "shell/devmode/WindowSwitchToDevMode.h"
#include "shell/devmode/WindowSwitchToDevModeOpener.h"
#include "shell/scenes/SceneLoader.h"
#include "tutorials/service/TutorialMessages.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/settings/WindowSettings.h"

#include <fmt/core.h>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

constexpr const char* Code = "Open sesame";

class DeveloperMode : public GameTest
{
protected:
    DeveloperMode() { UseSettings(fmt::format(R"({{"DeveloperAccessCode": "{}"}})", Code)); }

    template <class T>
    Ref<Node> NodeOf()
    {
        // Waiting here makes a bare call of NodeOf a check too: a test that drops the result still
        // needs the view to appear.
        Me().WaitFor(TypeName<T>(), [this] { return static_cast<bool>(Me().Find<T>()); });
        return &Me().Find<T>()->HostObject();
    }

    const IDevModeSettings& Switches() { return Service<IDevModeSettings>(); }
    Ref<Node> OnPanel(const std::string& path) { return NodeOf<DebugSettingsView>()->Find("Panel/" + path); }

    void OpenSettings()
    {
        Me().Press(NodeOf<ButtonSettings>());
        Me().Wait(1s);
    }

    /// Taps the version at each of these times, and says whether the code is asked for.
    bool TapsOpenTheWindow(std::initializer_list<std::chrono::milliseconds> times)
    {
        // The next whole minute plus one more, so 10:00:20 gives 10:02:00. Each call thus begins
        // at least a minute after the current time, and taps of an earlier call are too old to add
        // to its own.
        const Instant start = std::chrono::ceil<std::chrono::minutes>(Device().Clock().Now()) + 1min;
        for (const auto time : times)
        {
            Device().Clock().SetNow(start + time);
            Me().Press(NodeOf<WindowSwitchToDevModeOpener>());
        }
        Me().Wait(1s);
        return Service<IWindowsService>().IsOpened<WindowSwitchToDevMode>();
    }

    void OpenCodeWindow()
    {
        OpenSettings();
        ASSERT_TRUE(TapsOpenTheWindow({0s, 0s, 0s, 0s, 0s}));
    }

    /// In place of what the field held.
    void TypeInto(const Ref<Node>& field, const std::string& text)
    {
        Me().Press(field);
        for (auto count = field->GetComponent<TextField>()->Text().size(); count > 0; --count)
            Device().Input().Backspace();
        Device().Input().Type(text);
        Me().Wait(0.1s);
    }

    void TryCode(const std::string& text)
    {
        const Ref<Node> window = NodeOf<WindowSwitchToDevMode>();
        TypeInto(window->Find("Panel/Code"), text);
        Me().Press(window->Find("Panel/Apply"));
    }

    void GoToPanel()
    {
        OpenCodeWindow();
        TryCode(Code);
        NodeOf<DebugSettingsView>();
    }

    void ApplyAndPlay()
    {
        Me().Press(OnPanel("Apply"));
        Me().WaitFor("the lobby", [this] { return Me().SceneName() == SceneNames::Lobby; });
        WaitForArrival();
    }

    std::vector<std::string> BoosterCounts()
    {
        std::vector<std::string> counts;
        for (const Ref<BoosterView>& view : Me().FindAll<BoosterView>())
            counts.push_back(view->HostObject().GetComponentInChildren<Label>()->Text());
        return counts;
    }
};

TEST_F(DeveloperMode, FiveTapsAndTheCodeGiveUnlimitedBoostersAndTheSkipButtonUntilTheGameEnds)
{
    // Listens from before the start and down to Trace, so the search for the code below covers the
    // most detailed lines too.
    LogCapture lines{LogLevel::Trace};
    Start();
    UnlockBoosters();
    EXPECT_FALSE(Me().Find<DisableOnProdView>());

    GoToPanel();
    EXPECT_EQ(Me().SceneName(), SceneNames::Initial);
    Me().Press(OnPanel("FreeBoosters"));
    ApplyAndPlay();
    EXPECT_FALSE(Me().Find<DebugSettingsView>());
    EXPECT_TRUE(Me().Find<DisableOnProdView>());

    // The third has a producer, whose item is skipped too.
    Play(3);
    EXPECT_THAT(BoosterCounts(), ElementsAre("∞", "∞", "∞"));
    Me().Press(NodeOf<ButtonSkipLevel>());
    NodeOf<WindowLevelComplete>();

    EXPECT_THAT(DataFile("preferences.json"), ContainsRegex(R"("debug.games.vasker.unlock_seasons_offer": ?1)"));
    EXPECT_THAT(DataFile("analytics.jsonl"), ContainsRegex("dev_window_opened.*dev_mode_applied"));
    EXPECT_THAT(lines.Take(), Each(Not(HasSubstr(Code))));

    Start();
    Play(4);
    EXPECT_THAT(BoosterCounts(), UnorderedElementsAre("3", "2", "2"));
    EXPECT_FALSE(Me().Find<ButtonSkipLevel>());
}

TEST_F(DeveloperMode, ASkipDoesNotStartTheLessonWhoseCountItPasses)
{
    StartWithLessons();
    for (const TutorialType lesson : {TutorialType::EpisodeLaunch, TutorialType::FirstSingleItem})
        Service<IOneTimeEventsProvider>().SaveCompleted(OneTimeEventID(lesson));
    Listener().Close();
    GoToPanel();
    ApplyAndPlay();
    Play(1);
    const int& lessons = Count<TutorialGameplayStartedMessage>();

    Me().Press(NodeOf<ButtonSkipLevel>());
    NodeOf<WindowLevelComplete>();
    EXPECT_EQ(lessons, 0);
}

TEST_F(DeveloperMode, TheSecondStartLeavesNothingRunningTwice)
{
    const auto afterAnEpisode = [this] {
        Play(1);
        Leave();
        Me().Wait(1s);
        return std::tuple{Live.Tasks, Live.Tweens, Live.Subscriptions};
    };
    Start();
    // What the settings first need stays for good.
    OpenSettings();
    Me().PressBack();
    const auto before = afterAnEpisode();

    // From the middle of an episode, with a find still in the air.
    Play(1);
    Searcher().FindOne();
    const int left = Searcher().ItemsLeft();
    GoToPanel();
    ApplyAndPlay();
    EXPECT_EQ(afterAnEpisode(), before);

    Play(1);
    // The find made just before the panel opened has survived the restart, for the episode begins
    // with the same number left.
    EXPECT_EQ(Searcher().ItemsLeft(), left);
    EXPECT_FALSE(Switches().WithFreeBoosters());
}

TEST_F(DeveloperMode, TheTapsMustComeWithinTwoSecondsAndDoNothingOnceItIsOn)
{
    Start();
    const int& opened = Count<MessageSwitchToDevOpened>();
    OpenSettings();
    EXPECT_FALSE(TapsOpenTheWindow({0s, 0s, 0s, 0s}));
    EXPECT_FALSE(TapsOpenTheWindow({0ms, 500ms, 1000ms, 1500ms, 2100ms}));
    // The last five taps run from 500 to 2500 ms, exactly two seconds, which is still in time. The
    // five taps of the call before spread over 2100 ms and fail, so here the first has to drop out
    // without blocking the rest.
    EXPECT_TRUE(TapsOpenTheWindow({0ms, 500ms, 1000ms, 1500ms, 2100ms, 2500ms}));

    TryCode(Code);
    ApplyAndPlay();
    OpenSettings();
    EXPECT_FALSE(TapsOpenTheWindow({0s, 0s, 0s, 0s, 0s}));
    EXPECT_EQ(opened, 1);
}

TEST_F(DeveloperMode, OnlyTheExactCodeIsAnsweredAndAnEmptySettingMatchesNothing)
{
    const auto expectRefused = [this](std::initializer_list<const char*> attempts) {
        Start();
        OpenCodeWindow();
        // Counted from when the window is open, and as IMessage, so a refused code may send no
        // message of any kind.
        const int& messages = Count<IMessage>();
        for (const char* attempt : attempts)
            TryCode(attempt);
        Me().Wait(1s);
        EXPECT_TRUE(Me().Find<WindowSwitchToDevMode>());
        EXPECT_FALSE(Switches().IsDevMode());
        EXPECT_EQ(messages, 0);
    };

    // Among these are a space too many, a small first letter and a missing last one. The window
    // stays open, so each attempt replaces the one before.
    expectRefused({"", "Open sesame ", "open sesame", "Open sesam"});
    UseSettings(R"({"DeveloperAccessCode": ""})");
    expectRefused({"", Code});
}

TEST_F(DeveloperMode, ASettingsFileThatCannotBeReadDoesNotGiveTheCodeAway)
{
    // The first breaks off inside its string, the second has a number where a string belongs, and
    // the third a stray letter after the value. The error must name the file without quoting what
    // it holds.
    for (const char* damaged : {R"({"DeveloperAccessCode": "8264)", R"({"DeveloperAccessCode": 8264})",
                                R"({"DeveloperAccessCode": "8264" x})"})
    {
        EXPECT_THAT([&] { UseSettings(damaged); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("8264")))));
    }
}

TEST_F(DeveloperMode, ThePanelsDurationsAreTypedInThePlayersOwnNotation)
{
    Start();
    Device().SetDecimalSeparator(',');
    GoToPanel();
    const Ref<Node> longTap = OnPanel("Durations/LongTap");
    const Ref<Node> fadeHud = OnPanel("Durations/FadeHud");
    EXPECT_EQ(longTap->GetComponent<TextField>()->Text(), "0,5");

    // The minus, the x and the second separator are dropped and the point becomes the player's
    // comma, which leaves 1,5. This edit ends when the other field is pressed; there a lone
    // separator makes no number, and Enter leaves 0,25 in the field.
    TypeInto(longTap, "-1.x5,");
    TypeInto(fadeHud, ".");
    Device().Input().Enter();
    Me().Wait(0.1s);
    EXPECT_EQ(longTap->GetComponent<TextField>()->Text(), "1,5");
    EXPECT_EQ(fadeHud->GetComponent<TextField>()->Text(), "0,25");

    TypeInto(fadeHud, "2");
    // No Enter before this: Apply has to take the 2 from a field still being edited.
    ApplyAndPlay();
    EXPECT_EQ(std::pair(Switches().LongTap(), Switches().FadeHudDuration()), std::pair(1.5f, 2.f));
}

TEST_F(DeveloperMode, TheGameCanEndInTheMiddleOfAnEdit)
{
    Start();
    GoToPanel();
    TypeInto(OnPanel("Durations/LongTap"), ".");

    // Starts over while the field's edit is neither entered nor applied.
    Start();
    EXPECT_FALSE(Switches().IsDevMode());
}

TEST(DecimalTextTest, ReadsOneWholeFiniteNumberOrNothing)
{
    // With a comma as separator 1,5e1 is 15, and digits may be absent on one side of it. Refused
    // are a point, a second number, nan, and 1e99, which is beyond the largest float (about
    // 3.4e38).
    const std::pair<const char*, std::optional<float>> cases[] = {
        {" +1,5e1 ", 15}, {"-,25", -0.25f}, {"3,", 3}, {"", {}}, {"1.5", {}}, {"1 2", {}}, {"1e99", {}}, {"nan", {}}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(DecimalText{','}.Parse(text), value) << text;
}
}
}
