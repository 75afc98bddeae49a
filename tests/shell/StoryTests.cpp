/*
 * Follows the dialogues of the first chapter from the map through an episode to the end of the
 * chapter. The tests start or enter where a dialogue is due, wait for its chat and compare the
 * first line with the game's own data. Then they read on, close it or cut it off, and come back to
 * see whether it plays again. What has been played must outlast both a change of scene and a new
 * run.
 */
#include "data/dialogues/DialoguesPlayedUserModel.h"
#include "data/saving/IUserDataProvider.h"
#include "engine/audio/AudioClip.h"
#include "episode/ports/Launchers.h"
#include "lobby/dialogues/DialogueDataProvider.h"
#include "lobby/dialogues/DialogueMessages.h"
#include "lobby/dialogues/chat/DialogueChatRootView.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "shell/GameTest.h"
#include "shell/scenes/SceneLoader.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using namespace testing;

/// The first chapter's own dialogues, where the game plays them.
class StoryTest : public GameTest
{
protected:
    std::string FirstLineOf(const std::string& dialogueID)
    {
        // Taken from the data and not written out here, so a new wording of the dialogue breaks no
        // test.
        return Service<IDialogueDataProvider>().TryGetDialogueDataById(dialogueID)->Phrases().front()->Text();
    }

    void ExpectChat(const std::string& dialogueID)
    {
        Listener().WaitForPhrase(0);
        // Exactly one phrase may be there: the chat starts at its first line and has not run
        // ahead.
        EXPECT_THAT(Listener().Phrases(), ElementsAre(FirstLineOf(dialogueID)));
    }

    void Enter()
    {
        Map().PressPlay("market");
        WaitForArrival();
    }

    bool AreVoicesLoaded()
    {
        // False as soon as one of the clips is missing.
        return std::ranges::all_of(PhrasesDefaultList::TempPhrases,
                                   [this](auto name) { return Service<IAssetsProvider>().HasAsset<AudioClip>(name); });
    }
};

TEST_F(StoryTest, TheOpeningComesAgainUntilItHasBeenReadOrSkipped)
{
    StartWithDialogue();
    ExpectChat("market_start");
    EXPECT_TRUE(AreVoicesLoaded());
    // One step is not the whole dialogue, so after the kill it has to come again.
    Listener().GoOn();
    Kill();

    StartWithDialogue();
    ExpectChat("market_start");
    Listener().Close();
    // Leaving the home tab and returning gives the map an occasion to open the dialogue again,
    // which it must not take.
    Map().PressTab("Diary");
    Map().PressTab("Home");
    Me().Wait(0.2s);
    EXPECT_FALSE(Listener().IsChatOpen());
    Kill();

    StartWithDialogue();
    EXPECT_FALSE(Listener().IsChatOpen() || AreVoicesLoaded());
}

TEST_F(StoryTest, AnEpisodesDialogueFollowsTheSplashKeepsTapsOffTheFieldAndPlaysOnce)
{
    Start();
    Enter();
    Me().Wait(1s);
    EXPECT_FALSE(Listener().IsChatOpen());
    Me().Tap({270, 500});
    ExpectChat("market_1");
    EXPECT_FALSE(Me().Find<ClusterArtViewRoot>());

    const int items = Searcher().ItemsLeft();
    const float zoom = Camera::MainOf(Me().Game().Scenes().Active())->OrthographicSize();
    // The tap is aimed at an item that is still to be found, so it would count if the chat let it
    // through to the field.
    Me().Tap(Me().CentreOf(Searcher().NextItem()->HostObject()));
    Me().Zoom(3);
    EXPECT_EQ(Searcher().ItemsLeft(), items);
    EXPECT_EQ(Camera::MainOf(Me().Game().Scenes().Active())->OrthographicSize(), zoom);

    // The chat is left open here, so the dialogue is not done with and returns at the next entry.
    // After the close below it does not.
    Service<ILobbyLauncher>().EnterLobby();
    WaitForArrival();
    Enter();
    ExpectChat("market_1");
    Listener().Close();
    Searcher().FindOne();
    Leave();
    Enter();
    EXPECT_FALSE(Listener().IsChatOpen());
}

TEST_F(StoryTest, TheLastEpisodeEndsWithTheKeepsakeAndThenTheLobby)
{
    Start();
    Play(Service<IEpisodesCountProvider>().GetNarrativeEpisodesCount("market"));
    Searcher().FindAll();
    // Whatever windows come between the last find and the chat, each round presses the buttons of
    // the topmost one until the chat is open.
    Me().WaitFor("the chat", [this] {
        if (const Ref<BaseWindow> window = Service<IWindowsService>().TopmostWindow())
        {
            for (const Ref<Button>& button : window->HostObject().GetComponentsInChildren<Button>())
            {
                // A press can close the window and take the other buttons in this list with it, so
                // each reference is tested before use.
                if (button && Me().CanPress(button->HostObject()))
                    Me().Press(&button->HostObject());
            }
        }
        return Listener().IsChatOpen();
    });
    ExpectChat("market_finish");
    // Stops while the chat is still open, as the keepsake's picture has to be looked up in it.
    while (!Listener().CanContinue())
        Listener().GoOn();
    EXPECT_TRUE(Me().Find<DialogueChatRootView>()->SpawnArea->Transform().Find("RewardCollectionItemImage"));
    EXPECT_EQ(Me().SceneName(), SceneNames::Game);

    Listener().Close();
    Me().WaitFor("the lobby", [this] { return Me().SceneName() == SceneNames::Lobby; });
    Kill();
    Start();
    // Read after a restart, so it comes from what was saved.
    EXPECT_EQ(Service<IUserDataProvider<DialoguesPlayedUserModel>>()
                  .Data()
                  ->GetDialoguesProgressFor("market")
                  .ShownSeasonFinishDialogueID,
              "market_finish");
}
}
}
