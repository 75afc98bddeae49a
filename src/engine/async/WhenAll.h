#pragma once

#include "engine/async/Task.h"

#include <vector>

namespace Vasker::Engine
{
namespace Detail
{
template <class T>
class JoinAwaiter
{
public:
    explicit JoinAwaiter(std::vector<Task<T>>& tasks) : _tasks{tasks} {}

    bool await_ready() const
    {
        bool areAllDone = true;
        for (const Task<T>& task : _tasks)
        {
            if (task._promise->HasFailed())
                return true;
            areAllDone = areAllDone && task.IsDone();
        }
        return areAllDone;
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        for (Task<T>& task : _tasks)
        {
            if (!task.IsDone())
                awaiting.promise().Await(*task._promise);
        }
    }

    void await_resume()
    {
        for (const Task<T>& task : _tasks)
        {
            if (task._promise->HasFailed())
            {
                // Ends the others while the failure is on its way out.
                const std::vector<Task<T>> ending = std::move(_tasks);
                task._promise->RethrowFailure();
            }
        }
    }

private:
    std::vector<Task<T>>& _tasks;
};
}

/// Waits for all the tasks. The first failure or cancellation ends the others and is thrown.
inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    co_await Detail::JoinAwaiter<void>{tasks};
}

/// The same, giving the results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    co_await Detail::JoinAwaiter<T>{tasks};

    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks)
        results.push_back(std::move(task).Result());
    co_return results;
}

/// The same for any mix of tasks, waits and tweens, whose results are dropped.
template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<> WhenAll(Awaitables... awaitables)
{
    std::vector<Task<>> tasks;
    (tasks.push_back(Detail::DiscardResult(std::move(awaitables))), ...);
    return WhenAll(std::move(tasks));
}
}
