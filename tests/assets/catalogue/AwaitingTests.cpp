/*
 * Drives the ways to wait for a catalogue operation: a Task from ToAwaitable or WithCancellation,
 * and the awaiter used by hand. Each test starts a load or download, wraps the handle, then moves
 * frames or the test server on and looks at how the wait ends. An ending is a result, the
 * operation's own error or OperationCanceled. How the server answers has to be chosen before the
 * load starts.
 */
#include "assets/catalogue/AssetCatalogAsyncExtensions.h"
#include "assets/catalogue/AsyncOperationHandleAwaiter.h"
#include "engine/render/Sprite.h"
#include "support/AssetsTest.h"

namespace Vasker::Assets
{
namespace
{
using AwaitingTest = AssetsTest;

TEST_F(AwaitingTest, DecidesAtTheCallByTheTokenThenTheHandleThenTheOutcome)
{
    const Operation<Ref<Sprite>> empty;
    const Operation<Ref<Sprite>> failed = LoadNow<Sprite>("unknown");
    const Operation<Ref<Sprite>> loaded = LoadNow<Sprite>("star");
    // Nothing runs a frame here, so a wrapper that put off its decision would fail the IsDone
    // check.
    const auto atOnce = [](auto task) {
        EXPECT_TRUE(task.IsDone());
        return std::move(task).Result();
    };

    // The cancelled token wins even over the empty handle, which is a logic_error further down.
    for (const Operation<Ref<Sprite>>& handle : {empty, failed, loaded})
        EXPECT_THROW(atOnce(WithCancellation(handle, Cancelled())), OperationCanceled);
    EXPECT_NO_THROW(atOnce(ToAwaitable(OperationHandle{})));
    // A typed empty handle throws from the call itself, so there is no task to look at, whereas
    // the untyped one above just ends.
    EXPECT_THAT([&] { static_cast<void>(ToAwaitable(empty)); },
                testing::ThrowsMessage<std::logic_error>("Attempting to use an invalid operation handle"));
    EXPECT_THROW(atOnce(ToAwaitable(failed)), CatalogueError);
    EXPECT_EQ(atOnce(ToAwaitable(loaded))->Name(), "star");
}

TEST_F(AwaitingTest, ReportsTheDownloadOnceAFrameWhileItRuns)
{
    ServeSlowly();
    std::vector<float> fractions;
    const auto load = Assets().Load<Sprite>("moon");
    Task<Ref<Sprite>> wait = ToAwaitable(load, [&](float fraction) { fractions.push_back(fraction); });
    EXPECT_THAT(fractions, testing::IsEmpty());
    RunUntil([&] { return load.Download().DownloadedBytes > 0; });

    // Reports from the frames up to the first bytes are dropped, so three more frames must give
    // exactly three values.
    fractions.clear();
    RunFrames(3);
    EXPECT_THAT(fractions, testing::AllOf(testing::SizeIs(3), testing::Each(testing::FloatNear(0.5f, 0.01f))));

    // Emptied when the load completes, so anything found at the end would be a report made too
    // late.
    load.OnCompleted([&] { fractions.clear(); }).AddTo(Scope);
    Server.Release();
    EXPECT_TRUE(Finish(std::move(wait)));
    EXPECT_THAT(fractions, testing::IsEmpty());
}

TEST_F(AwaitingTest, ACancellationIsNoticedInTheNextFrameAndWinsOverTheOutcome)
{
    Serve({.How = Manner::Never});
    CancellationTokenSource source;
    const auto endless = Assets().Load<Sprite>("moon");
    const auto quick = Assets().Load<Sprite>("star");
    Task<Ref<Sprite>> waits[] = {WithCancellation(endless, source.Token()), WithCancellation(quick, source.Token())};

    source.Cancel();
    // Cancel alone ends nothing; the waits look at the token when a frame runs, by which time
    // "star" has succeeded too.
    EXPECT_FALSE(waits[0].IsDone());
    RunFrames();

    EXPECT_EQ(endless.Status(), OperationStatus::Running);
    EXPECT_EQ(quick.Status(), OperationStatus::Succeeded);
    for (Task<Ref<Sprite>>& wait : waits)
    {
        ASSERT_TRUE(wait.IsDone());
        EXPECT_THROW(std::move(wait).Result(), OperationCanceled);
    }
}

TEST_F(AwaitingTest, EndsWithTheCompletionWithoutWaitingForAFrame)
{
    CancellationTokenSource source;
    const auto load = Assets().Load<Sprite>("star");
    Task<Ref<Sprite>> wait = ToAwaitable(load);
    Task<Ref<Sprite>> cancelled = WithCancellation(load, source.Token());
    source.Cancel();

    // Both tasks end inside this call. The second token was cancelled beforehand, so it throws
    // although the load succeeded.
    load.WaitForCompletion();

    ASSERT_TRUE(wait.IsDone() && cancelled.IsDone());
    EXPECT_EQ(std::move(wait).Result()->Name(), "star");
    EXPECT_THROW(std::move(cancelled).Result(), OperationCanceled);
}

TEST_F(AwaitingTest, AnAwaiterCallsItsOneContinuationAndThenHoldsNothing)
{
    const std::size_t before = Assets().ResidentBytes();
    AsyncOperationHandleAwaiter awaiter{Assets().Load<Sprite>("star")};
    std::size_t whenLoaded = 0;
    awaiter.OnCompleted([&] {
        whenLoaded = Assets().ResidentBytes();
        // The size is read first, because GetResult lets the asset go while the awaiter itself
        // lives on.
        awaiter.GetResult();
    });
    EXPECT_THROW(awaiter.OnCompleted([] {}), std::logic_error);

    RunUntil([&] { return whenLoaded > before; });

    EXPECT_EQ(Assets().ResidentBytes(), before);
    EXPECT_THROW(AsyncOperationHandleAwaiter{LoadNow<Sprite>("unknown")}.GetResult(), CatalogueError);
}

TEST_F(AwaitingTest, AnOperationThatIsReleasedDuringTheWaitHasNotSucceeded)
{
    const OperationHandle download = Assets().DownloadDependencies("moon");
    Task<> wait = ToAwaitable(download);

    // The task is still waiting on the handle, and it ends as cancelled instead of hanging.
    download.Release();

    EXPECT_THROW(Finish(std::move(wait)), OperationCanceled);
}
}
}
