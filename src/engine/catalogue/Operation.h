#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <any>
#include <cstdint>

namespace Vasker::Engine
{
class OperationState;

enum class OperationStatus
{
    Running,
    Succeeded,
    Failed
};

/// How much of the remote bundles that an operation needs is on the device.
struct DownloadStatus
{
    /// From 0 to 1. With nothing to download it is 1 only once the operation is done.
    float Fraction() const;

    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;
    bool IsDone = false;
};

/// A piece of the catalogue's work and its hold on what that has loaded. Copies share it. It is released by Release
/// or with its last copy, which also calls off whatever is unfinished.
///
/// Everything but IsValid, IsDone and Release throws std::logic_error for a handle that is not valid.
class [[nodiscard]] OperationHandle
{
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<OperationState> state) : _state{std::move(state)} {}

    /// False when empty or released.
    bool IsValid() const;

    /// True also for a handle that is not valid: there is nothing to wait for.
    bool IsDone() const;
    OperationStatus Status() const;

    /// Null unless it has failed.
    std::exception_ptr Exception() const;
    DownloadStatus Download() const;

    /// What was asked for, for the log.
    const std::string& DebugName() const;

    /// Runs `callback` on completion, or now if that is past; never after a release. A failure of it is logged.
    Subscription OnCompleted(std::function<void()> callback) const;

    /// Blocks until it is done. No other operation completes meanwhile.
    void WaitForCompletion() const;

    /// Ends it for every copy. Tasks that await it are cancelled.
    void Release() const noexcept;

    /// Throws the operation's exception.
    Detail::TaskAwaiter<void> operator co_await() const { return Completion(*this).operator co_await(); }

protected:
    const std::any& UntypedResult() const;
    static Task<> Completion(OperationHandle operation);

private:
    OperationState& State() const;

    std::shared_ptr<OperationState> _state;
};

namespace Detail
{
template <class T>
constexpr bool LivesByHandle = false;

template <class T>
constexpr bool LivesByHandle<Ref<T>> = true;

template <class T>
constexpr bool LivesByHandle<std::vector<Ref<T>>> = true;
}

/// An operation with a result.
template <class T>
class [[nodiscard]] Operation : public OperationHandle
{
public:
    using OperationHandle::OperationHandle;

    /// Throws the exception of one that has failed, and std::logic_error while it runs.
    T Result() const { return std::any_cast<T>(UntypedResult()); }

    Detail::TaskAwaiter<T> operator co_await() const& { return Outcome(*this).operator co_await(); }

    /// The assets would go with the temporary handle. Keep it in a variable and await that.
    void operator co_await() const&&
        requires Detail::LivesByHandle<T>
    = delete;

private:
    static Task<T> Outcome(Operation operation)
    {
        co_await Completion(operation);
        co_return operation.Result();
    }
};
}
