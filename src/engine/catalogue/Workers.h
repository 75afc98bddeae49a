#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/base/Subscription.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <limits>
#include <mutex>
#include <thread>

namespace Vasker::Engine
{
/// Threads for reading and decoding. The frame thread takes their results either in the order in which they were asked
/// for, except that those asked for in a hurry go first, or as they come.
class Workers
{
public:
    /// Runs `job` on another thread, so it must own all that it uses. Ending the task drops a job that has not begun.
    template <class Job, class Result = std::invoke_result_t<Job>>
    Task<Result> Run(Job job)
    {
        const auto work = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = work->get_future();
        co_await Submit([weakWork = std::weak_ptr{work}] {
            if (const auto wanted = weakWork.lock())
                (*wanted)();
        });
        co_return result.get();
    }

    bool IsIdle() const { return _undelivered.empty(); }

    /// Until it ends, new jobs start before the others and are delivered before them: for a frame thread that waits
    /// for what it has just asked, which should not wait behind what it asked for earlier and does not need yet.
    [[nodiscard]] Subscription Hurry();

    /// Whether some job has finished by then. False at once when there is none.
    bool WaitForAny(std::chrono::steady_clock::time_point deadline);

    /// Resumes the tasks of at most `most` of the jobs that have finished, oldest first and without waiting for the
    /// others, and gives how many. Those that the tasks ask for meanwhile may be among them.
    int DeliverFinished(int most = std::numeric_limits<int>::max());

    /// Waits for the oldest job asked for in a hurry, else the oldest of all, and resumes its task. There must be one.
    /// A job that no thread has begun is done on the calling thread, which would otherwise wait for a busy one.
    void DeliverNext();

private:
    using Job = std::shared_ptr<std::packaged_task<void()>>;

    struct Delivery
    {
        Job Work;
        std::future<void> Finished;
        CompletionSource<> Delivered;
        bool IsHurried = false;
    };

    Task<> Submit(std::function<void()> job);
    void Work(const std::stop_token& stop);
    /// Takes it from the queue if no thread has begun it.
    bool TakeUnbegun(const Job& job);

    std::deque<Delivery> _undelivered;
    std::mutex _lock;
    std::condition_variable_any _hasJobs;
    std::condition_variable _hasFinished;
    std::deque<Job> _jobs;
    std::deque<Job> _hurriedJobs;
    int _hurries = 0;
    std::vector<std::jthread> _threads;
};
}
