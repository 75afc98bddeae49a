#include "engine/catalogue/Workers.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Enough to unpack an episode's atlas pages side by side.
constexpr unsigned MaxThreads = 4;
}

bool Workers::WaitForNext(std::chrono::steady_clock::time_point deadline) const
{
    return !IsIdle() && _undelivered.front().Finished.wait_until(deadline) == std::future_status::ready;
}

void Workers::DeliverNext()
{
    const Delivery delivery = std::move(_undelivered.front());
    _undelivered.pop_front();
    delivery.Finished.wait();
    delivery.Delivered.TrySetResult();
}

Task<> Workers::Submit(std::function<void()> job)
{
    if (_threads.size() < std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads))
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });

    const std::scoped_lock lock{_lock};
    _undelivered.push_back({_jobs.emplace_back(std::move(job)).get_future()});
    _hasJobs.notify_one();
    return _undelivered.back().Delivered.Wait();
}

void Workers::Work(const std::stop_token& stop)
{
    std::unique_lock lock{_lock};
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); }))
    {
        std::packaged_task<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}
}
