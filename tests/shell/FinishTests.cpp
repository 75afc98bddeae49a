/*
 * Checks that finishing an episode pays its reward exactly once and moves the chapter on, even if
 * the game is killed or the episode opens already solved. Each test notes the next episode and the
 * coins with Now, ends an episode, and compares the two again after a restart or relaunch.
 */
#include "GameTest.h"
#include "data/progress/GameProgressUserModel.h"
#include "episode/finish/WindowLevelComplete.h"
#include "episode/start/IGameSceneEntryPoint.h"
#include "windows/gift/WindowGift.h"

namespace Vasker::Shell
{
namespace
{
class EpisodeEndTest : public GameTest
{
protected:
    /// The chapter's next episode, and the coins.
    using Standing = std::pair<int, int>;

    // Returns copies, so a standing taken before a kill can be compared with one from the next
    // run.
    Standing Now()
    {
        const auto& progress = *Service<IUserDataProvider<GameProgressUserModel>>().Data();
        auto& coins = *Service<IUserDataProvider<ValuableStorage<CurrencyType>>>().Data();
        return {progress.GetCurrentLevelInSeason(GameModeType::Classic, "market"), coins.GetAmount(CurrencyType::Coin)};
    }

    SharedEpisodeModel Running() { return Service<ILaunchedEpisodeModelProvider>().EpisodeModel(); }

    // Back is pressed first to show that it doesn't close the window: the button is looked up
    // afterwards and must still be there.
    void PressNext()
    {
        Me().WaitFor("the level-complete window", [&] { return static_cast<bool>(Me().Find<WindowLevelComplete>()); });
        Me().Wait(1s);
        Me().PressBack();
        Me().Press(&Me().Find<WindowLevelComplete>()->HostObject().GetComponentInChildren<Button>()->HostObject());
        Me().Wait(1s);
        ASSERT_TRUE(Me().Find<WindowGift>());
    }
};

TEST_F(EpisodeEndTest, AKillNeitherLosesNorDoublesTheReward)
{
    Start();
    const Standing before = Now();
    const Standing after{2, before.second + 30};
    Play(1);
    Searcher().FindAll();
    Kill();

    // The last find may not have reached the disk, but then neither has anything that it earned.
    Start();
    ASSERT_THAT(Now(), testing::AnyOf(before, after));

    // Either standing is allowed after the kill, so the test goes on from whichever episode the
    // save names.
    const auto [episode, coins] = Now();
    Play(episode);
    Searcher().FindAll();
    PressNext();
    Kill();
    Start();
    EXPECT_EQ(Now(), Standing(episode + 1, coins + 30));
}

TEST_F(EpisodeEndTest, AnEpisodeThatStartsSolvedPaysOnceAndLeadsToTheNext)
{
    Start();
    const int coins = Now().second;
    Play(1);
    // Once disposed, the model can have all its items found without the episode being completed or
    // paid, as the standing after leaving shows.
    Running()->Dispose();
    for (const auto& item : Running()->ItemModelsIncludingInProducers())
        item->Find();
    Leave();
    ASSERT_EQ(Now(), Standing(1, coins));

    // The episode now opens with nothing left to find, so the level-complete window must come by
    // itself.
    Service<IEpisodeLauncher>().LaunchSeason(GameModeType::Classic, "market");
    PressNext();
    Me().PressBack();
    Me().WaitFor("the next episode", [&] { return Running()->EpisodeSettings()->EpisodeNumber() == 2; });
    WaitForField();
    EXPECT_EQ(Now(), Standing(2, coins + 30));
}
}
}
