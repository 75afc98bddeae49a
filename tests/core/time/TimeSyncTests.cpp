/*
 * Checks where the game's time comes from: the device's clock, the time fetched from the back end,
 * and a synchronisation service that retries within time limits. A loopback server supplies the
 * replies, which may be immediate, held back or absent, and the tests move the clock and the focus
 * by hand. The reply has to be in place before the services start, because starting them sends the
 * first request. The later tests build their own chain of time provider, desynchronisation status
 * and sync service on top of a failed first fetch.
 */
#include "core/time/NetworkTimeProvider.h"
#include "core/time/TimeServiceInstaller.h"
#include "core/time/TimeSyncStatusObserver.h"
#include "support/NetworkTest.h"

namespace Vasker::Core
{
namespace
{
using testing::ElementsAre;

class TimeSyncTest : public NetworkTest
{
protected:
    void StartWith(LoopbackServer::Reply reply)
    {
        Hosts.BackEnd = Server.Url();
        Server.Serve(TimePath, std::move(reply));
        TimeServiceInstaller::InstallBindings(Services);
        Start();
    }

    bool HasNetworkTime() { return Services.Resolve<INetworkTimeProvider>().IsSynced().Value(); }
};

TEST_F(TimeSyncTest, TheGameGoesByTheDevicesClockWhateverTheBackEndSays)
{
    StartWith({.Body = Timestamp});
    auto& time = Services.Resolve<IServerTimeProvider>();
    EXPECT_TRUE(time.IsSynced().Value());
    AwaitAnswers(1);
    EXPECT_EQ(Services.Resolve<INetworkTimeProvider>().ServerTime(), BackEndTime);

    // Losing the focus takes away the network time but not the game's own time, which follows the
    // device. A forced sync is therefore complete at once and sends nothing: the one request
    // counted below is from the start.
    SetFocus(false);
    EXPECT_FALSE(HasNetworkTime());
    EXPECT_TRUE(time.IsSynced().Value());
    EXPECT_TRUE(time.ForceSync().IsDone());
    EXPECT_EQ(time.GetServerTime().Result(), Device.Clock().Now());
    EXPECT_EQ(Http.SentAt.size(), 1);
}

TEST_F(TimeSyncTest, ComingBackFetchesAgainAndReportsOneSynchronisation)
{
    StartWith({.Body = Timestamp});
    AwaitAnswers(1);
    std::vector<SyncResult> results;
    // Subscribed after the first answer, so that what is collected belongs to the return of the
    // focus alone.
    const auto reports = Services.Resolve<ITimeSyncStatusObserver>().OnSyncStatusChanged();
    reports.Subscribe([&](SyncResult result) { results.push_back(result); }).AddTo(Scope);

    SetFocus(false);
    SetFocus(true);
    // The success is reported on return, without waiting for the new network time, which is
    // awaited separately below.
    EXPECT_THAT(results, ElementsAre(SyncResult::Success));
    EXPECT_TRUE(DeliverUntil([&] { return HasNetworkTime(); }));
}

TEST_F(TimeSyncTest, AFlickerOfTheFocusPassesAsItsLastValue)
{
    StartWith({.How = Manner::Never});
    std::vector<bool> heard;
    const auto focus = Services.Resolve<IApplicationFocusObserver>().ApplicationFocusChanged();
    focus.Subscribe([&](bool hasFocus) { heard.push_back(hasFocus); }).AddTo(Scope);

    // The loss is set on the device and undone soon afterwards. Listeners hear a single true and
    // nothing of the false in between.
    Device.SetFocus(false);
    RunFrames();
    SetFocus(true);
    EXPECT_THAT(heard, ElementsAre(true));
}

/// A game that goes by the last synchronisation, of which there has been none. The fetch at the start has failed.
class StrayedClockTest : public TimeSyncTest
{
protected:
    // The failed answer must have arrived before its logged errors are taken away, or they would
    // turn up in the tests. Each object below is built on the one before it.
    void SetUp() override
    {
        StartWith({.Code = 503});
        AwaitAnswers(1);
        TakeErrors();
        Time = Services.Create<TimeProvider>();
        Status = Services.Create<TimeDesynchronizeStatusProvider>(*Time);
        Sync = Services.Create<TimeSyncService>(*Status);
    }

    // Status refers to Time and Sync to Status, so the order of declaration matters: members are
    // destroyed from the last to the first.
    std::unique_ptr<TimeProvider> Time;
    std::unique_ptr<TimeDesynchronizeStatusProvider> Status;
    std::unique_ptr<TimeSyncService> Sync;
};

TEST_F(StrayedClockTest, ClocksAreApartFromMoreThanTwentyMinutesOn)
{
    // Without a synchronisation so far, the clocks count as apart.
    EXPECT_TRUE(Status->IsDesynchronized());

    const Instant now = Device.Clock().Now();
    // The limit of 1200 seconds is itself still in step, on either side of now, and one second
    // more is apart. The last case lies close to the smallest Instant and must count as apart as
    // well, however large the difference.
    const std::pair<Instant, bool> cases[] = {{now - 1200s, false},
                                              {now - 1201s, true},
                                              {now + 1200s, false},
                                              {now + 1201s, true},
                                              {Instant::min() + 48h, true}};
    for (const auto& [synced, isApart] : cases)
    {
        Services.Resolve<TimeSyncValueProvider>().SetSyncTime(synced);
        EXPECT_EQ(Status->IsDesynchronized(), isApart);
    }
}

TEST_F(StrayedClockTest, AnAnswerWithinASecondBecomesTheTimeThatTheGameCountsOnFrom)
{
    RunFor(7s);
    Server.Serve(TimePath, {.Body = Timestamp, .How = Manner::Slowly});
    Task<SyncResult> sync = Sync->SynchronizeTimeAsync();
    // The answer is held back until Release, and 0.9 seconds stays just below the limit of one
    // second, so the attempt is still open.
    RunFor(0.9s);
    EXPECT_TRUE(Sync->Syncing().Value());

    Server.Release();
    ASSERT_TRUE(DeliverUntil([&] { return sync.IsDone(); }));
    EXPECT_EQ(std::move(sync).Result(), SyncResult::Success);
    EXPECT_FALSE(Sync->Syncing().Value());
    RunFor(2s);
    // The time counts on from the moment of the answer, so two seconds later it is the back end's
    // time plus two.
    EXPECT_EQ(Time->Now(), BackEndTime + 2s);
}

TEST_F(StrayedClockTest, EachAttemptGivesUpAfterASecondAndPausesForHalfOfOne)
{
    // With no attempts allowed there is nothing to wait for, and the result is ready at once.
    EXPECT_EQ(Sync->SynchronizeTimeMultipleAttemptsAsync(0).Result(), SyncResult::Desynchronized);

    Server.Serve(TimePath, {.How = Manner::Never});
    // Drops the request made during the set-up, so that the times below belong to the three
    // attempts.
    Http.SentAt.clear();
    Task<SyncResult> sync = Sync->SynchronizeTimeMultipleAttemptsAsync(3);
    RunFor(4.4s);
    // An attempt takes 1 second and its pause 0.5, so requests go out at 0, 1.5 and 3. The third
    // gives up at 4, and its pause also counts, which puts the end at 4.5: not yet at 4.4, but 0.1
    // later.
    EXPECT_THAT(Http.SentAt, ElementsAre(0, 1.5, 3));
    EXPECT_FALSE(sync.IsDone());

    RunFor(0.1s);
    ASSERT_TRUE(sync.IsDone());
    EXPECT_EQ(std::move(sync).Result(), SyncResult::NetworkError);
    EXPECT_FALSE(Sync->Syncing().Value());
}
}
}
