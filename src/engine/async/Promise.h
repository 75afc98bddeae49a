#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Vasker::Engine::Detail
{
/// The state of one running coroutine, and the rules for resuming and ending it.
///
/// A coroutine that awaits a task owns it and is its parent. Ending a task destroys its frame, and so its children
/// and the waits they stand in. The one case in which that must wait is a task ended from inside its own code, or its
/// children's: it runs on to its next wait and is destroyed there.
class PromiseBase
{
public:
    PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void unhandled_exception() { _failure = std::current_exception(); }

    bool IsDone() const { return _isDone; }
    bool HasFailed() const { return _failure != nullptr; }
    void RethrowFailure() const;

    /// Has this coroutine resumed when all the children given to it are done, or one of them has failed.
    void Await(PromiseBase& child);

    /// Runs this coroutine to its next wait, and then each parent that it thereby completes.
    void Resume() noexcept;

    /// The owner lets go.
    void End() noexcept;

protected:
    std::coroutine_handle<> _handle;

private:
    PromiseBase* OutermostEnded();
    bool IsExecuting() const;

    PromiseBase* _parent = nullptr;
    int _pendingChildren = 0;
    bool _isDone = false;
    bool _isEnded = false;
    std::exception_ptr _failure;
};

template <class T>
class ResultPromise : public PromiseBase
{
public:
    void return_value(T value) { _result.emplace(std::move(value)); }

    T TakeResult()
    {
        RethrowFailure();
        return std::move(*_result);
    }

private:
    std::optional<T> _result;
};

template <>
class ResultPromise<void> : public PromiseBase
{
public:
    void return_void() {}
    void TakeResult() const { RethrowFailure(); }
};
}
