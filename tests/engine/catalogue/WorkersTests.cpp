#include "engine/catalogue/Workers.h"
#include "support/Eventually.h"

#include <gtest/gtest.h>

#include <latch>

namespace Vasker::Engine
{
namespace
{
TEST(WorkersTest, AFrameNeverWaitsForAJobAndResultsKeepTheirOrder)
{
    std::latch gate{1};
    Workers workers;
    Task<std::thread::id> slow = workers.Run([&] {
        gate.wait();
        return std::this_thread::get_id();
    });
    Task<int> failing = workers.Run([]() -> int { throw std::range_error{"Job"}; });

    workers.DeliverFinished();
    EXPECT_FALSE(slow.IsDone() || failing.IsDone());

    gate.count_down();
    ASSERT_TRUE(Eventually([&] {
        workers.DeliverFinished();
        return failing.IsDone();
    }));
    ASSERT_TRUE(slow.IsDone());
    EXPECT_NE(std::move(slow).Result(), std::this_thread::get_id());
    EXPECT_THROW(std::move(failing).Result(), std::range_error);
}
}
}
