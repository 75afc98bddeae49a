/*
 * Runs jobs on a few threads and resumes the tasks that await them on the thread that delivers.
 * Submit puts a job both in a queue, from which a thread or DeliverNext takes it under the lock,
 * and in the undelivered list, where it stays until it is delivered. The threads never touch that
 * list, so submitting, waiting and delivering must share one thread.
 */
#include "engine/catalogue/Workers.h"

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
/// Enough to unpack an episode's atlas pages side by side.
constexpr unsigned MaxThreads = 4;

bool HasFinished(const std::future<void>& job)
{
    return job.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}
}

bool Workers::WaitForAny(std::chrono::steady_clock::time_point deadline)
{
    const auto isAnyDone = [this] {
        return std::ranges::any_of(_undelivered,
                                   [](const Delivery& delivery) { return HasFinished(delivery.Finished); });
    };
    std::unique_lock lock{_lock};
    return !IsIdle() && _hasFinished.wait_until(lock, deadline, isAnyDone);
}

int Workers::DeliverFinished(int most)
{
    int count = 0;
    // Searched again after each, since a task that resumes may ask for more.
    for (auto next = _undelivered.begin(); next != _undelivered.end() && count < most;)
    {
        if (!HasFinished(next->Finished))
        {
            ++next;
            continue;
        }
        // Leaves the list before its task resumes, since a task that submits a job would
        // invalidate the iterator.
        const Delivery delivery = std::move(*next);
        _undelivered.erase(next);
        delivery.Delivered.TrySetResult();
        ++count;
        next = _undelivered.begin();
    }
    return count;
}

Subscription Workers::Hurry()
{
    ++_hurries;
    return Subscription::OnDispose([this] { --_hurries; });
}

void Workers::DeliverNext()
{
    auto next = std::ranges::find(_undelivered, true, &Delivery::IsHurried);
    if (next == _undelivered.end())
        next = _undelivered.begin();
    const Delivery delivery = std::move(*next);
    _undelivered.erase(next);
    // Once it is out of the queue no thread can begin it, so it runs just once. Otherwise a thread
    // has begun it, and the wait below lasts until it ends.
    if (TakeUnbegun(delivery.Work))
        (*delivery.Work)();
    delivery.Finished.wait();
    delivery.Delivered.TrySetResult();
}

bool Workers::TakeUnbegun(const Job& job)
{
    const std::scoped_lock lock{_lock};
    for (std::deque<Job>* jobs : {&_hurriedJobs, &_jobs})
    {
        if (const auto queued = std::ranges::find(*jobs, job); queued != jobs->end())
        {
            jobs->erase(queued);
            return true;
        }
    }
    return false;
}

Task<> Workers::Submit(std::function<void()> job)
{
    // Each job adds a thread up to the limit: two on two cores, four on eight, one where the count
    // is unknown and comes as 0.
    if (_threads.size() < std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads))
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });

    const bool isHurried = _hurries > 0;
    const std::scoped_lock lock{_lock};
    auto work = std::make_shared<std::packaged_task<void()>>(std::move(job));
    std::future<void> finished = work->get_future();
    (isHurried ? _hurriedJobs : _jobs).push_back(work);
    _undelivered.push_back({std::move(work), std::move(finished), {}, isHurried});
    _hasJobs.notify_one();
    return _undelivered.back().Delivered.Wait();
}

void Workers::Work(const std::stop_token& stop)
{
    std::unique_lock lock{_lock};
    // After a stop request this still gives true while jobs are queued, so they run before the
    // thread ends.
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty() || !_hurriedJobs.empty(); }))
    {
        auto& jobs = _hurriedJobs.empty() ? _jobs : _hurriedJobs;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        (*job)();
        // The job finished without the lock. Taking it before notifying keeps the notice from
        // falling between WaitForAny's check and its sleep.
        lock.lock();
        _hasFinished.notify_all();
    }
}
}
