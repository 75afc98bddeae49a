/*
 * Checks how the connection is judged from probes sent to a server on the same machine. A test
 * sets the host and the server's reply, starts the services, and lets answers through with
 * AwaitAnswers or DeliverUntil. The status, its changes and the times at which requests were sent
 * are then compared. Between probes the loop waits in game time, so tests move that on with
 * RunFor.
 */
#include "core/network/NetCheckerAsync.h"
#include "core/network/NetCheckerAsyncEditor.h"
#include "core/network/NetworkStatusProvider.h"
#include "support/LogCapture.h"
#include "support/NetworkTest.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;
using enum NetworkStatus;

class NetCheckerTest : public NetworkTest
{
protected:
    /// Two probes go out at the start: the loop's, and the status provider's own.
    void StartWith(LoopbackServer::Reply reply)
    {
        // The address and the reply must be in place before Start, which sends the first probes.
        // The subscription can follow, since the tests let the answers in later.
        Hosts.Generate204Probe = Server.Url();
        Server.Serve(ProbePath, std::move(reply));
        Start();
        Checker()
            .OnConnectionStatusChanged()
            .Subscribe([this](NetworkStatus to) { Changes.push_back(to); })
            .AddTo(Scope);
    }

    INetworkStatusFacade& Checker() { return Services.Resolve<INetworkStatusFacade>(); }
    bool IsConnected() { return Services.Resolve<INetworkStatusProvider>().IsConnected().Value(); }

    std::vector<NetworkStatus> Changes;
};

TEST(NetworkHostsTest, ABareHostGetsTheRulesSchemeAndAnEmptyOneNoAddress)
{
    const NetworkHosts hosts{.Generate204Probe = "probe.example",
                             .HotspotProbe = "http://127.0.0.1:8080/",
                             .ConnectTestProbe = "test.example:81"};

    // A bare host gets https from one rule and http from another, while a scheme that is given
    // stays. The slash at the end of the second host is not doubled.
    EXPECT_EQ(NetCheckerRule::PLATFORM(hosts).Target, "https://probe.example/generate_204");
    EXPECT_EQ(NetCheckerRule::APPLE_HOTSPOT(hosts).Target, "http://127.0.0.1:8080/hotspot-detect.html");
    EXPECT_EQ(NetCheckerRule::MICROSOFT_CONNECT_TEST(hosts).Target, "http://test.example:81/connecttest.txt");
    EXPECT_EQ(NetCheckerRule::PLATFORM({}).Target, "");
}

TEST_F(NetCheckerTest, OnlyTheExpectedAnswerCountsAsAConnection)
{
    StartWith({.Code = 204});
    AwaitAnswers(2);

    // An HTTP answer other than 204 means that something else replied in the server's place; a
    // broken exchange or none at all means no connection.
    const std::pair<LoopbackServer::Reply, NetworkStatus> cases[] = {
        {{.Body = "<html>Please log in</html>"}, WalledGarden},
        {{.Code = 204}, Connected},
        {{.Code = 200}, WalledGarden},
        {{.Code = 500}, WalledGarden},
        {{.How = Manner::HangingUp}, NoConnection},
        {{.Body = "no HTTP at all", .How = Manner::Garbled}, NoConnection},
        {{.Body = "half a page", .How = Manner::BreakingOff}, NoConnection}};
    for (const auto& [reply, expected] : cases)
    {
        Server.Serve(ProbePath, reply);
        Task<NetworkStatus> check = Checker().CheckConnectionAsync();
        ASSERT_TRUE(DeliverUntil([&] { return check.IsDone(); }));
        EXPECT_EQ(std::move(check).Result(), expected) << reply.Code << ' ' << reply.Body;
        EXPECT_EQ(IsConnected(), expected == Connected);
    }
    // Only changes are reported. The first Connected comes from the start, and cases with the same
    // result as the one before, such as 500 after 200, add nothing.
    EXPECT_THAT(Changes, ElementsAre(Connected, WalledGarden, Connected, WalledGarden, NoConnection));
}

TEST_F(NetCheckerTest, ProbesThreeSecondsOfGameTimeAfterEachAnswerUntilItIsDisposed)
{
    LogCapture debug{LogLevel::Debug};
    StartWith({.Code = 204});
    AwaitAnswers(2);
    // Two answers came, but the second changed nothing and so wrote no line.
    EXPECT_THAT(debug.Take(), ElementsAre("[NetCheckerAsync] OnConnectionStatusChanged: Connected"));

    TheEngine->Frames().SetTimeScale(0);
    RunFor(10s);
    TheEngine->Frames().SetTimeScale(1);
    RunFor(3s);
    AwaitAnswers(3);
    Server.Serve(ProbePath, {.How = Manner::Never});
    RunFor(20s);
    // The ten seconds with time standing still don't count, so the third probe goes out at 3. The
    // fourth, at 6, gets no answer, and as the next wait begins only with an answer, twenty more
    // seconds bring no fifth.
    EXPECT_THAT(Http.SentAt, ElementsAre(0, 0, 3, 6));

    // The request must have reached the server before the disposal, or the check for closed
    // connections could pass without there having been one.
    ASSERT_TRUE(Eventually([&] { return Server.RequestCount(ProbePath) == 4; }));
    Services.Dispose();
    RunFor(10s);
    EXPECT_EQ(Http.SentAt.size(), 4);
    EXPECT_TRUE(Eventually([&] { return Server.OpenConnections() == 0; }));
}

TEST_F(NetCheckerTest, ACancelledProbeIsATimeoutAndLeavesTheStatusAlone)
{
    StartWith({.Code = 204});
    AwaitAnswers(2);
    std::string heard;
    Checker().OnCheckStarted().Subscribe([&] { heard += "started,"; }).AddTo(Scope);
    Checker().OnCheckFinished().Subscribe([&] { heard += "finished,"; }).AddTo(Scope);
    Checker().OnCheckTimeout().Subscribe([&] { heard += "timeout,"; }).AddTo(Scope);

    Server.Serve(ProbePath, {.How = Manner::Never});
    CancellationTokenSource source;
    Task<NetworkStatus> check = Checker().CheckConnectionAsync(source.Token());
    source.Cancel();

    ASSERT_TRUE(check.IsDone());
    // With no answer to judge, the result is the last known status, and the check ends with a
    // timeout and no "finished".
    EXPECT_EQ(std::move(check).Result(), Connected);
    EXPECT_EQ(heard, "started,timeout,");
}

TEST_F(NetCheckerTest, ASubscribersFailureDoesNotEndTheProbing)
{
    StartWith({.Code = 204});
    Subscription failing = Checker().OnCheckFinished().Subscribe([] { throw std::runtime_error{"broken"}; });
    AwaitAnswers(2);
    // One error for each of the two starting probes: it is reported but does not break the loop,
    // which goes on to its third answer below.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));

    failing.Dispose();
    RunFor(3s);
    AwaitAnswers(3);
    EXPECT_TRUE(IsConnected());
}

TEST_F(NetCheckerTest, TheSimulatedCheckerReportsThePreferenceWithinFourSeconds)
{
    NetCheckerAsyncEditor checker{Device.Preferences(), TheEngine->Chance()};
    checker.Initialize();
    EXPECT_EQ(checker.LastStatus().Value(), Connected);

    Device.Preferences().SetInt("debug.games.vasker.netchecker", 2);
    // The new value is not taken up at once but within this time, and 2 stands for WalledGarden.
    RunFor(4s);
    EXPECT_EQ(checker.LastStatus().Value(), WalledGarden);
}
}
}
