/*
 * Follows tasks by the trace that they leave in Story, where starts, ends and guards are written
 * in the order in which they happen. Work is the task under test, Around waits for another from
 * outside, and Guest works while it holds a place at a gate. The tests move frames by hand and
 * compare the whole trace, and Live.Tasks shows whether a coroutine is left over.
 */
#include "engine/async/CompletionSource.h"
#include "engine/async/Semaphore.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/base/ScopeExit.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;

class TaskTest : public EngineTest
{
protected:
    // The guards of tasks still running write to Story, so they must run while it lives. Scope
    // belongs to the base, which is destroyed after it.
    ~TaskTest() override { Scope.Dispose(); }

    /// Writes "name+" at its start, "name." if it reaches its end, and "name-" however it is left.
    Task<int> Work(std::string name, int frames, std::function<void()> midway = {}, CancellationToken token = {})
    {
        const ScopeExit leave{[&] { Story += name + "-"; }};
        Story += name + "+";
        co_await DelayFrames(frames, token);
        // The wait after it gives a task that midway has ended a place to stop, so that "name." is
        // not written.
        if (midway)
        {
            midway();
            co_await NextFrame();
        }
        Story += name + ".";
        co_return frames;
    }

    template <class Awaitable>
    Task<> Around(Awaitable inner)
    {
        const ScopeExit leave{[&] { Story += "outer-"; }};
        co_await std::move(inner);
        Story += "outer.";
    }

    Task<> Guest(Semaphore& gate, std::string name, CancellationToken token = {})
    {
        // Held until Work is over or the guest is ended, and given up when this coroutine's locals
        // go.
        const Subscription place = co_await gate.Enter(token);
        co_await Work(name, 2);
    }

    std::string Story;
};

TEST_F(TaskTest, StartsAtOnceAndHandsItsResultUpInTheSameFrame)
{
    Around(Work("a", 2)).AddTo(Scope);
    EXPECT_EQ(Story, "a+");

    RunFrames(2);
    // The result is handed up after the inner task's locals are gone, hence "a-" before "outer.".
    EXPECT_EQ(Story, "a+a.a-outer.outer-");
    EXPECT_EQ(Live.Tasks, 0);
}

TEST_F(TaskTest, EndingTheScopeRunsOnlyTheGuardsInnermostFirst)
{
    Around(Work("a", 2)).AddTo(Scope);
    RunFrames();

    Scope.Clear();
    EXPECT_EQ(Story, "a+a-outer-");
    EXPECT_EQ(Live.Tasks, 0);
    RunFrames(3);
    EXPECT_EQ(Story, "a+a-outer-");
}

TEST_F(TaskTest, ATaskThatEndsItsOwnScopeRunsToItsNextWait)
{
    const auto endScope = [this] {
        Scope.Clear();
        Story += "cleared,";
    };
    Around(WhenAll(Work("a", 5), Work("b", 1, endScope))).AddTo(Scope);

    RunFrames(10);

    // The order in which the two arguments are made is up to the compiler, so both orders are
    // accepted.
    EXPECT_THAT(Story, testing::ContainsRegex("^(a\\+b\\+|b\\+a\\+)cleared,(a-b-|b-a-)outer-$"));
    EXPECT_EQ(Live.Tasks, 0);
}

TEST_F(TaskTest, ATaskMayEndOthersThatAreDueInTheSameFrame)
{
    CompositeDisposable others;
    Work("a", 1, [&] { others.Clear(); }).AddTo(Scope);
    Work("b", 1).AddTo(others);
    Work("c", 1).AddTo(Scope);

    RunFrames();

    // a ends b before b has its turn, and itself still waits for its next frame, so there is no
    // "a." yet.
    EXPECT_EQ(Story, "a+b+c+b-c.c-");
}

TEST_F(TaskTest, ADetachedTaskLogsFailuresButNotCancellation)
{
    CancellationTokenSource source;
    Around(Work("a", 5, {}, source.Token())).AddTo(Scope);
    Work("b", 1, [] { throw std::runtime_error{"jammed"}; }).AddTo(Scope);

    source.Cancel();
    EXPECT_EQ(Story, "a+b+") << "the canceller finishes its own step first";
    RunFrames();

    EXPECT_EQ(Story, "a+b+a-outer-b-");
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
}

TEST_F(TaskTest, WhenAllKeepsTheOrderOfResults)
{
    std::vector<Task<int>> tasks;
    // They finish as 1, 2, 3, which is not the order asked for.
    for (const int frames : {3, 1, 2})
        tasks.push_back(Work("a", frames));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));

    RunFrames(2);
    EXPECT_FALSE(all.IsDone());
    RunFrames();
    ASSERT_TRUE(all.IsDone());
    EXPECT_THAT(std::move(all).Result(), ElementsAre(3, 1, 2));
}

TEST_F(TaskTest, WhenAllEndsTheRestAtTheFirstFailure)
{
    Task<> all = WhenAll(Work("slow", 100), Work("b", 1, [] { throw std::runtime_error{"jammed"}; }), Delay(5s));

    RunFrames();

    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(Live.Tasks, 0);
    EXPECT_THROW(std::move(all).Result(), std::runtime_error);
}

TEST_F(TaskTest, AnOutcomeReachesEveryWaiterThatStillWaits)
{
    CancellationTokenSource impatience;
    auto source = std::make_unique<CompletionSource<int>>();
    Task<std::optional<int>> impatient = SuppressCancellation(source->Wait(impatience.Token()));
    Task<int> first = source->Wait();
    Task<int> second = source->Wait();

    // This wait ends within the call, without a frame, and the other two wait on.
    impatience.Cancel();
    ASSERT_TRUE(impatient.IsDone());
    EXPECT_EQ(std::move(impatient).Result(), std::nullopt);

    EXPECT_TRUE(source->TrySetResult(7));
    EXPECT_FALSE(source->TrySetCanceled());
    // The outcome must reach the waiters even though the source is gone before they are read.
    source.reset();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(std::move(first).Result() + std::move(second).Result(), 14);
}

TEST_F(TaskTest, ATaskMayCancelTheWaitForItself)
{
    CancellationTokenSource source;
    Around(Work("a", 1, [&] { source.Cancel(); }).WithCancellation(source.Token())).AddTo(Scope);

    RunFrames(3);

    // The waiter goes first here, as a is still in the middle of its own step. Three frames would
    // be enough for "a.", but a stops at its next wait.
    EXPECT_EQ(Story, "a+outer-a-");
    EXPECT_EQ(Live.Tasks, 0);
}

TEST_F(TaskTest, ALinkedSourceFollowsAnyTokenOrItsDeadlineButNotTheOtherWay)
{
    CancellationTokenSource first;
    CancellationTokenSource second;
    const auto linked = CancellationTokenSource::Linked({first.Token(), second.Token()});
    auto timed = CancellationTokenSource::Linked({first.Token()});
    timed.CancelAfter(1s);

    RunFrames(59);
    EXPECT_FALSE(timed.IsCancellationRequested());
    RunFrames();
    EXPECT_TRUE(timed.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested() || linked.IsCancellationRequested());

    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // Linking to a token that is already cancelled gives a source that is cancelled from the
    // start.
    EXPECT_TRUE(CancellationTokenSource::Linked({second.Token()}).IsCancellationRequested());
}

TEST_F(TaskTest, ASemaphoreServesInOrderHoweverItsGuestsLeave)
{
    Semaphore gate{1};
    CancellationTokenSource impatience;
    Subscription first = Guest(gate, "a").Detach();
    Guest(gate, "b", impatience.Token()).AddTo(Scope);
    Guest(gate, "c").AddTo(Scope);

    impatience.Cancel();
    first.Dispose();
    Guest(gate, "late").AddTo(Scope);
    // c has not gone in yet, but it is next in line: late, asking after the place was given up,
    // must not slip past it.
    EXPECT_EQ(Story, "a+a-");
    RunFrames(10);

    EXPECT_EQ(Story, "a+a-c+c.c-late+late.late-");
    // If the place had been passed to b, which had left the line, it would be lost and next would
    // have to wait.
    Guest(gate, "next").AddTo(Scope);
    EXPECT_EQ(Story, "a+a-c+c.c-late+late.late-next+");
}
}
}
