/*
 * Shares the indices out among the calling thread and helper threads, which each take the next one
 * from a common counter until none is left.
 */
#include "pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Vasker::Pack
{
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++)
        {
            try
            {
                work(index);
            }
            catch (...)
            {
                failures[index] = std::current_exception();
                // Hands out no further index. They go out in rising order, so all below this one
                // have been started and will finish, which makes the lowest failure certain to be
                // found.
                next = count;
            }
        }
    };

    std::vector<std::jthread> threads;
    // The calling thread counts as one. If the number of cores is unknown it is 0, and the caller
    // does all the work.
    while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        threads.emplace_back(takeWork);
    takeWork();
    // Joins the threads, so nobody writes to the failures any more when they are read.
    threads.clear();

    for (const std::exception_ptr& failure : failures)
    {
        if (failure)
            std::rethrow_exception(failure);
    }
}
}
