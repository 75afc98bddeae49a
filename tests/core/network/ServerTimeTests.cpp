/*
 * Checks how the time of the back end is fetched, kept running and fetched again, and the
 * countdown to the next day that relies on it. Gaining the connection or the focus starts a fetch,
 * and failures lead to a loop of retries. Tests therefore choose their trigger by giving the probe
 * a host or by calling ComeBack. Answers arrive only when awaited, while timeouts and pauses pass
 * with RunFor. Http.SentAt and the captured lines then show what was sent and logged.
 */
#include "core/network/ServerTimeCountdown.h"
#include "core/network/ServerTimeProvider.h"
#include "support/LogCapture.h"
#include "support/NetworkTest.h"

namespace Vasker::Core
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

/// The probe has no host, so it is the focus that sets the provider going.
class ServerTimeTest : public NetworkTest
{
protected:
    void StartWith(LoopbackServer::Reply reply)
    {
        // Start comes last, as the host and the reply must be set before the services run.
        Hosts.BackEnd = Server.Url();
        Server.Serve(TimePath, std::move(reply));
        Start();
    }

    void ComeBack()
    {
        // Frames run after each change, so that the loss and the return of the focus are both
        // noticed.
        Device.SetFocus(false);
        RunFrames();
        Device.SetFocus(true);
        RunFrames();
    }

    std::optional<Instant> Fetch()
    {
        auto fetch = Services.Resolve<IServerTimeFetcher>().GetTime();
        EXPECT_TRUE(DeliverUntil([&] { return fetch.IsDone(); }));
        return std::move(fetch).Result();
    }

    IServerTimeProvider& Provider() { return Services.Resolve<IServerTimeProvider>(); }
    bool IsSynced() { return Provider().IsSynced().Value(); }
    double SecondsPastTheAnswer() { return Seconds{Provider().ServerTime() - BackEndTime}.count(); }

    LogCapture Lines{LogLevel::Info};
};

TEST_F(ServerTimeTest, AWrongAnswerIsAFailedFetchWithOneLine)
{
    StartWith({});
    // These fail before the text is read and are reported as errors. The bodies in the second loop
    // arrive whole but hold no usable time, which gives a line at info level instead.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.Body = Timestamp, .Code = 500},
                                               {.Body = Timestamp, .Code = 404},
                                               {.Body = Timestamp, .How = Manner::BreakingOff},
                                               {.Body = Timestamp, .How = Manner::Garbled},
                                               {.How = Manner::HangingUp}})
    {
        Server.Serve(TimePath, reply);
        EXPECT_EQ(Fetch(), std::nullopt) << reply.Code;
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error time parse ")));
    }

    for (const char* body : {"<html>Please log in</html>", R"({"timestamp":})", R"({"timestamp":nan})",
                             R"({"timestamp":1e300})", R"({"timestamp":-1e10})", R"({"timestamp":1700000000000})"})
    {
        Server.Serve(TimePath, {.Body = body});
        EXPECT_EQ(Fetch(), std::nullopt) << body;
        EXPECT_THAT(Lines.Take(), ElementsAre(HasSubstr("no valid Unix time"))) << body;
    }
}

TEST_F(ServerTimeTest, ATimeInTheHourThatTheClocksRepeatIsNotAnHourOut)
{
    Device.Clock().SetUtcOffset(2h);
    // The clocks go back ten minutes before the answer's time, so its reading on the wall had
    // already come up an hour earlier. Going by the wall clock alone could give that earlier
    // moment.
    Device.Clock().SetUtcOffset(1h, BackEndTime - 10min);
    StartWith({.Body = Timestamp});

    EXPECT_THAT(Fetch(), Optional(BackEndTime));
}

TEST_F(ServerTimeTest, AConnectionBringsTheTimeWhichThenRunsOnRealTimeAlsoOnceThatIsLost)
{
    Hosts.Generate204Probe = Server.Url();
    Server.Serve(ProbePath, {.Code = 204});
    StartWith({.Body = Timestamp});
    // Until the first answer the device's clock stands in.
    EXPECT_EQ(Provider().ServerTime(), Device.Clock().Now());
    Task<Instant> waiting = Provider().GetServerTime();

    // Two probes and the fetch that the connection sets off make three answers.
    AwaitAnswers(3);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(std::move(waiting).Result(), BackEndTime);
    // Already in step with the server, so there is nothing to wait for.
    EXPECT_TRUE(Provider().ForceSync().IsDone());

    Server.Serve(ProbePath, {.How = Manner::HangingUp});
    RunFor(3s);
    AwaitAnswers(4);
    EXPECT_FALSE(IsSynced());

    // Neither a device clock set to its zero point nor a game standing still may touch the
    // server's time. The 3 s before the lost connection and the 2 s after it make the 5 expected
    // below.
    Device.Clock().SetNow({});
    TheEngine->Frames().SetTimeScale(0);
    RunFor(2s);
    EXPECT_NEAR(SecondsPastTheAnswer(), 5, 0.001);
}

TEST_F(ServerTimeTest, ASlowAnswerCountsWithinFiveSecondsAndForceSyncWaitsForIt)
{
    StartWith({.Body = Timestamp, .How = Manner::Slowly});
    ComeBack();
    const Task<> forced = Provider().ForceSync();
    RunFor(4.9s);
    EXPECT_FALSE(IsSynced());
    EXPECT_FALSE(forced.IsDone());
    // ForceSync has joined the request that the focus started and sent none of its own.
    EXPECT_EQ(Http.SentAt.size(), 1);

    Server.Release();
    AwaitAnswers(1);
    EXPECT_TRUE(IsSynced());
    // Time counts from the arrival of the answer, not from the sending 4.9 s earlier.
    EXPECT_EQ(Provider().ServerTime(), BackEndTime);
}

TEST_F(ServerTimeTest, ASilentServerIsAskedAgainAfterPausesThatGrowToThirtySeconds)
{
    StartWith({.How = Manner::Never});
    ComeBack();
    RunFor(4.9s);
    EXPECT_THAT(Lines.Take(), IsEmpty());
    // This completes five seconds, after which an unanswered request is given up.
    RunFor(0.1s);
    EXPECT_THAT(Lines.Take(), ElementsAre("Canceled time parse"));

    RunFor(520s);
    // The gaps between requests are 5, 6, 7 and so on up to 30 s. The first 26 add up to 455 s and
    // two more of 30 make 515, so the 29th request falls within the 525 s and the next, at 545,
    // does not.
    ASSERT_EQ(Http.SentAt.size(), 29);
    for (std::size_t index = 1; index < Http.SentAt.size(); ++index)
        EXPECT_EQ(Http.SentAt[index] - Http.SentAt[index - 1], std::min(4.0 + index, 30.0));
}

TEST_F(ServerTimeTest, ANewRetryLoopStopsTheOldAndLeavingOrDisposalStopsAll)
{
    Hosts.Generate204Probe = Server.Url();
    // An unanswered probe holds up the checker's own loop, so no later probes get in among the
    // times compared below.
    Server.Serve(ProbePath, {.How = Manner::Never});
    StartWith({.How = Manner::Never});
    ASSERT_TRUE(Eventually([&] { return Server.RequestCount(ProbePath) == 2; }));
    ComeBack();
    RunFor(2s);

    // The connection comes while the loop that the focus began is in its first pause.
    Server.Serve(ProbePath, {.Code = 204});
    const auto check = Services.Resolve<INetworkStatusFacade>().CheckConnectionAsync();
    AwaitAnswers(1);
    // Forgets the requests sent so far, so that only those of the retry loops remain.
    Http.SentAt.clear();
    RunFor(12s);
    // The new loop starts at 2 s and asks after 5 and then 6 more seconds. The old one, begun at
    // 0, would have shown up at 5 and 11.
    EXPECT_THAT(Http.SentAt, ElementsAre(7, 13));

    SetFocus(false);
    RunFor(60s);
    EXPECT_EQ(Http.SentAt.size(), 2);

    SetFocus(true);
    Services.Dispose();
    RunFor(60s);
    // The returning focus sent one request, and the disposal cut off its retries.
    EXPECT_EQ(Http.SentAt.size(), 3);
}

TEST_F(ServerTimeTest, ACancelledForceSyncDoesNotSpoilTheFetchesAfterIt)
{
    Hosts.Generate204Probe = Server.Url();
    Server.Serve(ProbePath, {.Code = 204});
    StartWith({.Body = Timestamp});

    CancellationTokenSource source;
    const Task<> forced = Provider().ForceSync(source.Token());
    source.Cancel();
    EXPECT_TRUE(forced.IsDone());
    EXPECT_THAT(Lines.Take(), Contains("Canceled time parse"));

    // The cancelled token belongs to that one call, so the fetch that the connection brings still
    // succeeds.
    EXPECT_TRUE(DeliverUntil([&] { return IsSynced(); }));
}

TEST_F(ServerTimeTest, WithoutHostsNothingIsSentLoggedOrLeftWaiting)
{
    Start();
    const int tasks = Live.Tasks;
    ComeBack();
    // Coming back must not leave a task behind that waits for a time which can't come.
    EXPECT_EQ(Live.Tasks, tasks);
    EXPECT_TRUE(Provider().ForceSync().IsDone());
    RunFor(60s);

    EXPECT_THAT(Http.SentAt, IsEmpty());
    EXPECT_THAT(Lines.Take(), IsEmpty());
    EXPECT_FALSE(IsSynced());
}

TEST_F(ServerTimeTest, TheDebugPreferenceAnswersWithTheDevicesTimeAndTheCountdownGoesByIt)
{
    StartWith({.Body = Timestamp});
    auto& countdown = Services.Resolve<IServerTimeCountdown>();
    // Before the first answer there is no time to count from: one call gives no value, the other
    // the longest span there is.
    EXPECT_EQ(countdown.TryGetUntilTomorrow(), std::nullopt);
    EXPECT_EQ(countdown.UntilTomorrow().Result(), Seconds::max());

    Device.Preferences().SetInt("debug.games.vasker.use_local_time", 1);
    // The preference is set after the start and takes effect with the fetch that the focus brings,
    // without any request.
    ComeBack();
    EXPECT_TRUE(IsSynced());
    EXPECT_THAT(Http.SentAt, IsEmpty());

    // The simulated day is ten hours old.
    const Seconds left = countdown.UntilTomorrow().Result();
    // Ten hours of the day are gone, so 24 - 10 = 14 remain.
    EXPECT_NEAR(left.count(), 14 * 3600, 0.1);
    RunFor(3s);
    EXPECT_THAT(countdown.TryGetUntilTomorrow(), Optional(left - 3s));
}
}
}
