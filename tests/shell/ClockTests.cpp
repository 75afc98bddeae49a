/*
 * Checks which clock the running game goes by, what it asks of the network, and how the daily
 * reset follows midnight. The tests move the device's own clock and answer requests from a
 * loopback server, whose address goes into the settings before Start. ComesTrue polls network
 * flags without running frames, while Me().Wait lets the game run on.
 */
#include "core/network/NetworkStatusProvider.h"
#include "core/network/ServerTimeProvider.h"
#include "core/time/NetworkTimeProvider.h"
#include "core/time/ServerErrorView.h"
#include "engine/base/LiveCounts.h"
#include "engine/device/Preferences.h"
#include "shell/GameTest.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace Vasker::Shell
{
namespace
{
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class ClockTest : public GameTest
{
protected:
    void LeaveAndComeBack()
    {
        for (const bool hasFocus : {false, true})
        {
            Device().SetFocus(hasFocus);
            Me().Wait(0.1s);
        }
    }

    /// Without running a frame, so that no time limit runs out however slow the machine is.
    bool ComesTrue(const ReadOnlyReactiveProperty<bool>& flag)
    {
        return Eventually([&] {
            Device().Http().Deliver();
            return flag.Value();
        });
    }

    std::string StoredReset() { return Device().Preferences().GetString("games.vasker.rewards_timer"); }
};

TEST_F(ClockTest, TheHostsOfTheSettingsAreAskedWhileTheGameKeepsToTheDevicesClock)
{
    LoopbackServer server;
    server.Serve("/generate_204", {.Code = 204});
    server.Serve("/session/timestamp", {.Body = R"({"timestamp":1700000000})"});
    // fmt turns the doubled braces into single ones, and {0} puts the one server's address into
    // both settings.
    UseSettings(fmt::format(R"({{"BackEndHost": "{0}", "Generate204ProbeHost": "{0}"}})", server.Url()));
    Start();
    EXPECT_TRUE(ComesTrue(Service<INetworkStatusProvider>().IsConnected()));

    LeaveAndComeBack();
    for (const IServerTimeProvider* client :
         std::array<IServerTimeProvider*, 2>{&Service<ServerTimeProvider>(), &Service<INetworkTimeProvider>()})
    {
        ASSERT_TRUE(ComesTrue(client->IsSynced()));
        EXPECT_NEAR(Seconds{client->ServerTime().time_since_epoch()}.count(), 1700000000, 1);
    }
    // Both clients hold the served time by now, yet the plain interface still gives the device's
    // clock.
    EXPECT_EQ(Service<IServerTimeProvider>().ServerTime(), Device().Clock().Now());
}

TEST_F(ClockTest, TheShippedSettingsMakeNoRequest)
{
    LogCapture lines{LogLevel::Info};
    Start();
    Me().Wait(3s);
    const int tasks = Live.Tasks;

    // A request or a retry loop would be a task, and its end a status or a line.
    LeaveAndComeBack();
    EXPECT_EQ(Live.Tasks, tasks);
    Me().Wait(6s);
    EXPECT_TRUE(Service<INetworkStatusFacade>().CheckConnectionAsync().IsDone());
    EXPECT_EQ(Service<INetworkStatusFacade>().LastStatus().Value(), NetworkStatus::Pending);
    EXPECT_THAT(lines.Take(), Each(Not(HasSubstr("time parse"))));
    EXPECT_TRUE(Service<IServerTimeProvider>().IsSynced().Value());
}

TEST_F(ClockTest, TheDailyResetMovesOnAtMidnight)
{
    Start();
    EXPECT_THAT(StoredReset(), HasSubstr("2026-09-02T00:00:00+00:00"));

    // That is 23:59:57 on 1 September. 2.9 s later it is 23:59:59.9 and the stored reset is still
    // the coming midnight; another 1.2 s lead to 00:00:01.1, when it has to be a day later.
    Device().Clock().SetNow(std::chrono::sys_days{std::chrono::September / 2 / 2026} - 3s);
    Me().Wait(2.9s);
    EXPECT_THAT(StoredReset(), HasSubstr("2026-09-02T"));
    Me().Wait(1.2s);
    EXPECT_THAT(StoredReset(), HasSubstr("2026-09-03T00:00:00+00:00"));
}

TEST_F(ClockTest, OneTapOnRetryClosesTheServerErrorViewAndCallsBack)
{
    Start();
    int retries = 0;
    Service<ServerErrorViewController>().OpenServersConnectionErrorWindow([&] { ++retries; });
    const Ref<ServerErrorView> view = Me().Find<ServerErrorView>();

    Me().Press(&view->HostObject().GetComponentsInChildren<Button>().front()->HostObject());
    Me().Wait(0.1s);
    EXPECT_EQ(retries, 1);
    // The Ref is const and was taken before the press, so it can only turn false because the view
    // itself has gone.
    EXPECT_FALSE(view);
}
}
}
