#pragma once

#include "engine/async/Task.h"
#include "engine/async/Waiter.h"

#include <variant>

namespace Vasker::Engine
{
/// An outcome that callbacks decide and tasks wait for. Copies share the outcome; the first one set counts, and the
/// waiting tasks go on inside that call.
template <class T = void>
class CompletionSource
{
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const { return _state->IsDone(); }

    bool TrySetResult(Value value = {}) const { return Decide(_state, std::move(value), nullptr); }
    bool TrySetException(std::exception_ptr failure) const { return Decide(_state, std::nullopt, std::move(failure)); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled{})); }

    /// Any number of tasks may wait. Cancelling `token` ends this wait at once and leaves the outcome open.
    Task<T> Wait(CancellationToken token = {}) const { return WaitFor(Outcome(_state), std::move(token)); }

private:
    struct State
    {
        bool IsDone() const { return Result || Failure; }

        std::optional<Value> Result;
        std::exception_ptr Failure;
        Detail::Link Waiters;
    };

    struct Awaiter : Detail::Waiter
    {
        explicit Awaiter(State& state) : Awaited{state} {}

        bool await_ready() const { return Awaited.IsDone(); }
        void await_resume() const {}

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting)
        {
            Enqueue(Awaited.Waiters, awaiting.promise());
        }

        State& Awaited;
    };

    static bool Decide(std::shared_ptr<State> state, std::optional<Value> result, std::exception_ptr failure)
    {
        if (state->IsDone())
            return false;
        state->Result = std::move(result);
        state->Failure = std::move(failure);
        while (!state->Waiters.IsAlone())
            static_cast<Detail::Waiter&>(state->Waiters.Next()).Wake();
        return true;
    }

    static Task<T> Outcome(std::shared_ptr<State> state)
    {
        co_await Awaiter{*state};
        if (state->Failure)
            std::rethrow_exception(state->Failure);
        if constexpr (!std::is_void_v<T>)
            co_return *state->Result;
    }

    static Task<T> WaitFor(Task<T> outcome, CancellationToken token)
    {
        co_return co_await std::move(outcome).WithCancellation(std::move(token));
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
}
