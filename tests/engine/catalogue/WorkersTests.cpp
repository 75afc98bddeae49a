/*
 * Checks that jobs run on other threads while their tasks become done only when the owning thread
 * calls DeliverNext or DeliverFinished. WaitForAny merely tells whether a finished job is ready
 * for delivery. The tests hold jobs back with a latch or a promise, so that the order in which
 * jobs finish does not depend on the scheduler.
 */
#include "engine/catalogue/Workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <latch>

namespace Vasker::Engine
{
namespace
{
TEST(WorkersTest, TheWaitForAJobEndsAtItsDeadlineAndResultsKeepTheirOrder)
{
    std::latch gate{1};
    Workers workers;
    Task<std::thread::id> slow = workers.Run([&] {
        gate.wait();
        return std::this_thread::get_id();
    });
    // The only job is held at the gate, so the wait can end only by its deadline.
    EXPECT_FALSE(workers.WaitForAny(std::chrono::steady_clock::now() + std::chrono::milliseconds{5}));
    Task<int> failing = workers.Run([]() -> int { throw std::range_error{"Job"}; });
    EXPECT_TRUE(workers.WaitForAny(std::chrono::steady_clock::time_point::max()));

    gate.count_down();
    // The failing job finished first, yet DeliverNext keeps to the order of asking and delivers
    // the slow one.
    workers.DeliverNext();
    ASSERT_TRUE(slow.IsDone() && !failing.IsDone());
    workers.DeliverNext();
    // With nothing left to deliver, even a wait without a deadline has to return.
    EXPECT_FALSE(workers.WaitForAny(std::chrono::steady_clock::time_point::max()));
    EXPECT_NE(std::move(slow).Result(), std::this_thread::get_id());
    EXPECT_THROW(std::move(failing).Result(), std::range_error);
}

TEST(WorkersTest, WhatHasFinishedIsDeliveredWithoutWaitingForWhatWasAskedEarlier)
{
    std::latch gate{1};
    Workers workers;
    Task<int> slow = workers.Run([&] {
        gate.wait();
        return 1;
    });
    Task<int> quick = workers.Run([] { return 2; });
    ASSERT_TRUE(workers.WaitForAny(std::chrono::steady_clock::time_point::max()));

    // Unlike DeliverNext, this passes over the earlier job that still runs, and returns the number
    // delivered.
    EXPECT_EQ(workers.DeliverFinished(), 1);
    EXPECT_TRUE(quick.IsDone());
    EXPECT_FALSE(slow.IsDone());

    gate.count_down();
    ASSERT_TRUE(workers.WaitForAny(std::chrono::steady_clock::time_point::max()));
    EXPECT_EQ(workers.DeliverFinished(), 1);
    EXPECT_TRUE(workers.IsIdle());
    EXPECT_EQ(std::move(slow).Result(), 1);
}

TEST(WorkersTest, WhatIsAskedForInAHurryComesFirst)
{
    std::promise<void> gate;
    Workers workers;
    // Should it come first after all, it lets go before long, and the test fails instead of hanging.
    Task<int> early = workers.Run([opened = gate.get_future().share()] {
        opened.wait_for(std::chrono::seconds{5});
        return 1;
    });
    // Only what is asked for while the subscription lives is hurried. It ends with this lambda, so
    // the late job is an ordinary one and the order becomes hurried, early, late.
    Task<int> hurried = [&] {
        const Subscription hurry = workers.Hurry();
        return workers.Run([] { return 2; });
    }();
    Task<int> late = workers.Run([] { return 3; });

    workers.DeliverNext();
    EXPECT_TRUE(hurried.IsDone());
    EXPECT_FALSE(early.IsDone());

    gate.set_value();
    workers.DeliverNext();
    EXPECT_TRUE(early.IsDone() && !late.IsDone());
    workers.DeliverNext();
    EXPECT_EQ(std::move(late).Result(), 3);
}
}

TEST(WorkersTest, AJobThatNoThreadHasBegunIsDoneByTheThreadThatWaitsForIt)
{
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    std::atomic<unsigned> begun = 0;
    Workers workers;
    // More than there are threads, so that all are busy. They let go before long, should the test fail.
    std::vector<Task<int>> busy;
    for (int job = 0; job < 8; ++job)
    {
        busy.push_back(workers.Run([opened, &begun] {
            ++begun;
            opened.wait_for(std::chrono::seconds{5});
            return 1;
        }));
    }
    // As many as the workers have threads; until then a thread that starts late could take the hurried job.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    while (begun < threads)
        std::this_thread::yield();
    // The job returns the id of the thread that runs it, which shows who did the work.
    Task<std::thread::id> hurried = [&] {
        const Subscription hurry = workers.Hurry();
        return workers.Run([] { return std::this_thread::get_id(); });
    }();

    // The threads are all held at the gate, so the job can only be done inside this call, on the
    // test's own thread.
    workers.DeliverNext();
    ASSERT_TRUE(hurried.IsDone());
    EXPECT_EQ(std::move(hurried).Result(), std::this_thread::get_id());
    EXPECT_FALSE(busy.front().IsDone());

    gate.set_value();
    while (!workers.IsIdle())
        workers.DeliverNext();
    for (Task<int>& job : busy)
        EXPECT_EQ(std::move(job).Result(), 1);
}
}
