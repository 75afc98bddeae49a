/*
 * Plays the splash in the whole game and checks when it goes, what it leaves behind and when it
 * comes again. Each test starts the game, enters an episode through the map, and asks the fixture
 * whether the splash stands, its template is loaded and touches are locked.
 */
#include "engine/scene/Template.h"
#include "episode/ports/Launchers.h"
#include "lobby/splash/ClusterArtPresenter.h"
#include "shell/GameTest.h"
#include "windows/root/TouchLocker.h"

namespace Vasker::Shell
{
namespace
{
using namespace std::chrono_literals;
using namespace testing;

class SplashTest : public GameTest
{
protected:
    void Enter()
    {
        Map().PressPlay("market");
        WaitForArrival();
    }

    bool IsShown() { return static_cast<bool>(Me().Find<ClusterArtViewRoot>()); }
    bool IsLoaded() { return Service<IAssetsProvider>().HasAsset<Template>("ClusterArtRoot"); }
    bool IsLocked() { return Service<ITouchLocker>().IsLocked(); }
};

TEST_F(SplashTest, ItWaitsForAReleaseAfterItHasAppearedAndIsShownOnce)
{
    Start();
    Enter();
    EXPECT_THAT(Me().Find<ClusterArtViewRoot>()->ChapterInfoText->Text(), EndsWith("1:</size>\n\"Market Lane\""));
    Me().Tap({270, 500});
    Me().Wait(3s);
    // This pointer is lost and never lifted, so it must not pass for the release that closes the
    // splash.
    Device().Input().Down({270, 500});
    Me().Wait(1s);
    Device().Input().LosePointers();
    Me().Wait(3s);
    EXPECT_TRUE(IsShown() && IsLocked());

    Me().Tap({270, 500});
    Me().Wait(1.4s);
    EXPECT_FALSE(IsShown() || IsLocked() || IsLoaded());

    // The next run must remember that the splash has been shown.
    Kill();
    Start();
    Enter();
    EXPECT_FALSE(IsShown() || IsLocked() || IsLoaded());
}

TEST_F(SplashTest, CutOffByItsSceneItLeavesNoLockAndComesAgain)
{
    Start();
    Enter();
    Me().Wait(1s);

    Service<ILobbyLauncher>().EnterLobby();
    WaitForArrival();
    EXPECT_FALSE(IsShown() || IsLocked() || IsLoaded());

    // A splash that its scene cut off does not count as shown.
    Enter();
    EXPECT_TRUE(IsShown());
}

TEST_F(SplashTest, WithoutItsArtTheEpisodeIsPlayedAllTheSame)
{
    LoseBundle("splash");
    Start();

    Enter();

    WaitForField();
    EXPECT_THAT(Errors.Take(), Not(IsEmpty()));
}
}
}
