#include "engine/catalogue/Workers.h"

#include <gtest/gtest.h>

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
    Task<int> failing = workers.Run([]() -> int { throw std::range_error{"Job"}; });

    EXPECT_FALSE(workers.WaitForNext(std::chrono::steady_clock::now() + std::chrono::milliseconds{5}));

    gate.count_down();
    workers.DeliverNext();
    ASSERT_TRUE(slow.IsDone() && !failing.IsDone());
    workers.DeliverNext();
    EXPECT_FALSE(workers.WaitForNext(std::chrono::steady_clock::time_point::max()));
    EXPECT_NE(std::move(slow).Result(), std::this_thread::get_id());
    EXPECT_THROW(std::move(failing).Result(), std::range_error);
}
}
}
