/*
 * Works the settings window as a player would, with presses on the cog and on parts of the panel,
 * and checks its effect on sound, links and scene changes. Open and Close wait until the window
 * has settled, so the next press gets through; tests about bad timing press the cog directly
 * instead. What is heard is read from the simulated device's speaker, either as what is audible
 * now or as what an action started. Kill and Start in the middle of a test show which choices were
 * stored.
 */
#include "data/progress/SearchedItemUserModel.h"
#include "engine/text/Label.h"
#include "episode/finish/WindowLevelComplete.h"
#include "episode/hud/ButtonGameBackToLobby.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "shell/GameTest.h"
#include "shell/scenes/SceneLoader.h"
#include "windows/root/TouchLocker.h"
#include "windows/settings/ButtonSettings.h"
#include "windows/settings/FeedbackButton.h"
#include "windows/settings/WindowSettings.h"

namespace Vasker::Shell
{
namespace
{
using namespace testing;

class SettingsTest : public GameTest
{
protected:
    IWindowsService& Windows() { return Service<IWindowsService>(); }
    bool IsTouchLocked() { return Service<ITouchLocker>().IsLocked(); }
    // Looked up at each call, since the button goes with its scene. It is dereferenced, so the
    // current scene must have one.
    Ref<Node> Cog() { return &Me().Find<ButtonSettings>()->HostObject(); }
    // Paths start below the window's Panel node. The window must exist, which Open makes sure of.
    Ref<Node> Part(const std::string& path) { return Me().Find<WindowSettings>()->HostObject().Find("Panel/" + path); }

    void Open()
    {
        Me().Press(Cog());
        // Being opened is not enough: while touch is still locked the next press would be lost.
        Me().WaitFor("the settings", [this] { return Windows().IsOpened<WindowSettings>() && !IsTouchLocked(); });
    }

    void Close()
    {
        Me().Press(Part("Close"));
        Me().WaitFor("the settings to go", [this] { return Windows().AllClosedAndNotOpening(); });
    }

    std::vector<std::string> WordsOn(const std::string& path)
    {
        std::vector<std::string> words;
        for (const Ref<Label>& label : Part(path)->GetComponentsInChildren<Label>())
            words.push_back(label->Text());
        return words;
    }

    /// What `action` starts to play.
    std::vector<std::string> HeardOf(const std::function<void()>& action)
    {
        // Remembers how long the list of started sounds is and returns what lies behind that mark.
        // If 3 had started before and 5 have afterwards, the result is the last 2. The action must
        // not restart the game, as the list would then no longer continue from the mark.
        const std::ptrdiff_t before = std::ssize(Device().Speaker().Started());
        action();
        return {Device().Speaker().Started().begin() + before, Device().Speaker().Started().end()};
    }

    // Asks for a volume above zero, so a tune that is listed but turned down to nothing does not
    // count as playing.
    static auto Plays(const char* name) { return Contains(FieldsAre(name, Gt(0), _)); }
};

TEST_F(SettingsTest, EachSwitchSilencesItsOwnAndStaysSoAfterAKill)
{
    Start();
    Open();
    EXPECT_THAT(WordsOn("Music"), ElementsAre("Music", "On"));
    Me().Press(Part("Music"));
    EXPECT_THAT(WordsOn("Music"), ElementsAre("Music", "Off"));
    EXPECT_THAT(Device().Speaker().Audible(), Not(Plays("bg_lobby")));
    // The tap on closing is still heard, so the music switch has left the other sounds alone. Once
    // Sound is off too, the same press is silent.
    EXPECT_THAT(HeardOf([this] { Close(); }), ElementsAre("tap"));
    Open();
    Me().Press(Part("Sound"));
    EXPECT_THAT(HeardOf([this] { Close(); }), IsEmpty());

    Kill();
    Start(Playtest::PointerKind::Finger);
    Play(1);
    Searcher().FindOne();
    Open();
    // Sounds had played before the kill, so an empty list means that neither the lobby, the
    // episode, the find nor the cog has started one in this session.
    EXPECT_THAT(Device().Speaker().Started(), IsEmpty());
    EXPECT_THAT(WordsOn("Sound"), ElementsAre("Sound", "Off"));
    EXPECT_THAT(WordsOn("Music"), ElementsAre("Music", "Off"));

    Me().Press(Part("Sound"));
    Close();
    EXPECT_THAT(HeardOf([this] { Searcher().FindOne(); }), ElementsAre("right_tap"));
    EXPECT_THAT(Device().Speaker().Audible(), Not(Plays("bg_music_market")));
    Open();
    Me().Press(Part("Music"));
    // The tune of the running episode returns at once, without the scene being entered again.
    EXPECT_THAT(Device().Speaker().Audible(), Plays("bg_music_market"));

    Start();
    EXPECT_THAT(Device().Speaker().Audible(), Plays("bg_lobby"));
    EXPECT_THAT(HeardOf([this] { Open(); }), ElementsAre("tap"));
}

TEST_F(SettingsTest, TheVersionAndTheLinksComeFromTheSettingsFile)
{
    Start();
    const ApplicationInfo& game = Service<ApplicationInfo>();
    Open();
    Me().Press(Part("Feedback"));
    Me().Press(Part("RateUs"));

    // The version is taken from the same ApplicationInfo that the game uses, so a new release does
    // not break the test. The links are expected in the order of the two presses.
    EXPECT_THAT(WordsOn("Version"), ElementsAre("v. " + game.Version));
    EXPECT_THAT(
        Device().Links().Opened(),
        ElementsAre("mailto:support@nookwood.example?subject=Nookwood%20Feedback%20v.%20" + game.Version + "&body=",
                    "market://details?id=games.vasker.nookwood"));
}

TEST(MailClientOpener, EscapesTheSubjectAndNamesAnIPhone)
{
    SimulatedDevice device;
    device.SetPlatform(PlatformKind::Ios);
    // The name and version are full of characters that mean something in a link. A bare & would
    // end the subject, so it becomes %26; a blank becomes %20, + becomes %2B, and ö its two UTF-8
    // bytes, %C3%B6. On iOS the subject also ends in IOS.
    const ApplicationInfo game{"Hide & Sök?", "1.2+b=7", "", "help@example.org"};
    FeedbackButton::MailClientOpener{game, device}.Open();

    EXPECT_THAT(
        device.Links().Opened(),
        ElementsAre(
            "mailto:help@example.org?subject=Hide%20%26%20S%C3%B6k%3F%20Feedback%20v.%201.2%2Bb%3D7%20IOS&body="));
}

TEST_F(SettingsTest, TheWindowNeverOutlivesItsScene)
{
    Start(Playtest::PointerKind::Finger);
    // Kept as a point, because the taps below go on blindly while the scene that holds the cog is
    // being left.
    const Vector2 lobbyCog = Me().CentreOf(*Cog());
    SkipTo(1);
    Map().PressPlay("market");
    while (Me().SceneName() == SceneNames::Lobby)
        Me().Tap(lobbyCog);
    WaitForArrival();
    EXPECT_TRUE(Windows().AllClosedAndNotOpening());

    // Two fingers, on the cog and on the home button, come up in one frame. The first wins.
    const Vector2 cog = Me().CentreOf(*Cog());
    const Vector2 home = Me().CentreOf(Me().Find<ButtonGameBackToLobby>()->HostObject());
    // No frame runs between these four events, so both releases are handled together and their
    // order decides. With the cog first the window opens and the scene stays; with home first the
    // lobby comes and no window is left.
    const auto tapBoth = [this](Vector2 first, Vector2 second) {
        Device().Input().Down(first, 0);
        Device().Input().Down(second, 1);
        Device().Input().Up(0);
        Device().Input().Up(1);
        Me().Wait(0.1s);
        WaitForArrival();
    };
    tapBoth(cog, home);
    EXPECT_EQ(Me().SceneName(), SceneNames::Game);
    Close();
    tapBoth(home, cog);
    EXPECT_EQ(Me().SceneName(), SceneNames::Lobby);
    EXPECT_TRUE(Windows().AllClosedAndNotOpening());
    EXPECT_FALSE(IsTouchLocked());
}

/// As when a booster finds the last items behind the window.
TEST_F(SettingsTest, AnEpisodeSolvedBehindItEndsAsUsualWheneverItIsClosed)
{
    Start();
    // The back key comes at three different moments after the cog is pressed, and the outcome must
    // be the same for each.
    for (const Seconds untilBack : {0.1s, 0.9s, 1.1s})
    {
        SCOPED_TRACE(untilBack.count());
        Play(1);
        Me().Press(Cog());
        // The end of its opening lifts the lock that the finish takes, so the back key can get through.
        const auto episode = Service<ILaunchedEpisodeModelProvider>().EpisodeModel();
        // Finds the items on the model itself, since the window and the lock keep a finger from
        // reaching them.
        for (const auto& item : episode->ItemModelsIncludingInProducers())
            item->Find();
        Me().Wait(untilBack);
        Me().PressBack();

        Me().WaitFor("the finish", [this] { return Windows().IsOpened<WindowLevelComplete>(); });
        Me().WaitFor("touch", [this] { return !IsTouchLocked(); });
        EXPECT_FALSE(Windows().IsWindowOpening());
        // The finish is the one window left, so the settings window has gone rather than stayed
        // beneath it.
        EXPECT_THAT(Windows().OpenedWindows(), SizeIs(1));
        Start();
    }
}
}
}
