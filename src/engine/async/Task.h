#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Promise.h"
#include "engine/base/Subscription.h"

#include <type_traits>

namespace Vasker::Engine
{
template <class T = void>
class Task;

namespace Detail
{
template <class T>
class TaskAwaiter;

template <class T>
class JoinAwaiter;

Subscription Detach(Task<> task);
}

/// A coroutine on the frame thread. It starts at once and runs to its first real wait.
///
/// The Task owns the coroutine: destroying it ends the work where it waits, running the destructors of its locals
/// and nothing else. So await it, keep it, or give it to a scope with AddTo.
///
/// Take parameters by value. A lambda's captures are not part of the coroutine, so write a function instead.
template <class T>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::ResultPromise<T>
    {
        Task get_return_object()
        {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task{*this};
        }
    };

    Task(Task&& other) noexcept : _promise{std::exchange(other._promise, nullptr)} {}

    Task& operator=(Task other) noexcept
    {
        std::swap(_promise, other._promise);
        return *this;
    }

    ~Task()
    {
        if (_promise)
            _promise->End();
    }

    bool IsDone() const { return _promise && _promise->IsDone(); }

    /// The result of a task that is done, or its failure thrown.
    T Result() && { return _promise->TakeResult(); }

    Detail::TaskAwaiter<T> operator co_await() && { return {std::move(*this), {}}; }

    /// To be awaited: once `token` is cancelled, ends this task and throws OperationCanceled.
    Detail::TaskAwaiter<T> WithCancellation(CancellationToken token) && { return {std::move(*this), std::move(token)}; }

    /// Lets it run without an awaiter. A cancellation is swallowed and any other failure is logged.
    Subscription Detach() &&;
    void AddTo(CompositeDisposable& scope) && { scope.Add(std::move(*this).Detach()); }

private:
    friend Detail::TaskAwaiter<T>;
    friend Detail::JoinAwaiter<T>;

    explicit Task(promise_type& promise) : _promise{&promise} {}

    promise_type* _promise;
};

namespace Detail
{
template <class T>
class [[nodiscard]] TaskAwaiter
{
public:
    TaskAwaiter(Task<T> task, CancellationToken token) : _task{std::move(task)}, _token{std::move(token)} {}

    bool await_ready() const { return _task.IsDone() || _token.IsCancellationRequested(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        PromiseBase& parent = awaiting.promise();
        parent.Await(*_task._promise);
        if (_token.CanBeCanceled())
            _cancellation = _token.Register([&parent] { parent.Resume(); });
    }

    T await_resume()
    {
        _cancellation.Dispose();
        Task<T> task = std::move(_task);
        if (!task.IsDone())
            throw OperationCanceled{};
        return std::move(task).Result();
    }

private:
    Task<T> _task;
    CancellationToken _token;
    Subscription _cancellation;
};

template <class Awaitable>
struct AwaitResultOf
{
    using Type = decltype(std::declval<Awaitable&>().await_resume());
};

template <class Awaitable>
    requires requires { std::declval<Awaitable>().operator co_await(); }
struct AwaitResultOf<Awaitable> : AwaitResultOf<decltype(std::declval<Awaitable>().operator co_await())>
{
};

template <class Awaitable>
using AwaitResult = typename AwaitResultOf<Awaitable>::Type;

template <class Awaitable>
Task<> DiscardResult(Awaitable awaitable)
{
    static_cast<void>(co_await std::move(awaitable));
}
}

template <class T>
Subscription Task<T>::Detach() &&
{
    if constexpr (std::is_void_v<T>)
        return Detail::Detach(std::move(*this));
    else
        return Detail::Detach(Detail::DiscardResult(std::move(*this)));
}

/// Awaits something and turns its cancellation into a value: true when it was cancelled.
template <class Awaitable>
    requires std::is_void_v<Detail::AwaitResult<Awaitable>>
Task<bool> SuppressCancellation(Awaitable awaitable)
{
    try
    {
        co_await std::move(awaitable);
        co_return false;
    }
    catch (const OperationCanceled&)
    {
        co_return true;
    }
}

/// The same for something with a result, which is absent when it was cancelled.
template <class Awaitable, class Result = Detail::AwaitResult<Awaitable>>
    requires(!std::is_void_v<Result>)
Task<std::optional<Result>> SuppressCancellation(Awaitable awaitable)
{
    try
    {
        co_return co_await std::move(awaitable);
    }
    catch (const OperationCanceled&)
    {
        co_return std::nullopt;
    }
}
}
