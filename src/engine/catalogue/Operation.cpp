/*
 * Lets handles watch, await and release a shared OperationState. Calls that need a live operation
 * reach it through State, which throws for an empty or released handle; IsDone and Release test
 * for that themselves. UntypedResult and Completion both rethrow the operation's failure, so it
 * reaches a caller that reads the result as well as one that awaits it.
 */
#include "engine/catalogue/Operation.h"

#include "engine/base/Log.h"
#include "engine/catalogue/OperationState.h"

namespace Vasker::Engine
{
float DownloadStatus::Fraction() const
{
    if (TotalBytes == 0)
        return IsDone ? 1 : 0;
    // Divides as doubles because a float holds whole numbers exactly only up to 16,777,216.
    return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
}

bool OperationHandle::IsValid() const
{
    return _state && !_state->IsReleased();
}

bool OperationHandle::IsDone() const
{
    // Validity is tested first, as Status would throw.
    return !IsValid() || Status() != OperationStatus::Running;
}

OperationStatus OperationHandle::Status() const
{
    return State().Status();
}

std::exception_ptr OperationHandle::Exception() const
{
    return State().Failure();
}

DownloadStatus OperationHandle::Download() const
{
    return State().Download();
}

const std::string& OperationHandle::DebugName() const
{
    return State().Name();
}

Subscription OperationHandle::OnCompleted(std::function<void()> callback) const
{
    if (Status() == OperationStatus::Running)
        return State().Completed().Subscribe([callback = std::move(callback)] { LogFailureOf(callback); });
    LogFailureOf(callback);
    // The callback has already run, so there is nothing to subscribe to.
    return {};
}

void OperationHandle::WaitForCompletion() const
{
    State().WaitForCompletion();
}

void OperationHandle::Release() const noexcept
{
    if (_state)
        _state->Release();
}

const std::any& OperationHandle::UntypedResult() const
{
    if (Status() == OperationStatus::Running)
        throw std::logic_error{"The operation has no result yet"};
    if (const std::exception_ptr failure = Exception())
        std::rethrow_exception(failure);
    return State().Result();
}

// Takes the handle by value so that the suspended coroutine keeps a copy of its own.
Task<> OperationHandle::Completion(OperationHandle operation)
{
    co_await operation.State().End();
    // The operation may have been released during the wait. Testing for that here gives the
    // awaiting task a cancellation, where Exception would throw std::logic_error.
    if (!operation.IsValid())
        throw OperationCanceled{};
    if (const std::exception_ptr failure = operation.Exception())
        std::rethrow_exception(failure);
}

OperationState& OperationHandle::State() const
{
    if (!IsValid())
        throw std::logic_error{"Attempting to use an invalid operation handle"};
    return *_state;
}
}
