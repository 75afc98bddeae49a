#include "engine/catalogue/Workers.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(workers.WaitForAny(std::chrono::steady_clock::now() + std::chrono::milliseconds{5}));
    Task<int> failing = workers.Run([]() -> int { throw std::range_error{"Job"}; });
    EXPECT_TRUE(workers.WaitForAny(std::chrono::steady_clock::time_point::max()));

    gate.count_down();
    workers.DeliverNext();
    ASSERT_TRUE(slow.IsDone() && !failing.IsDone());
    workers.DeliverNext();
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
}
