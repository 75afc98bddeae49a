/*
 * Hands a continuation to an operation, or runs it at once if that is done already, and later
 * rethrows the operation's failure.
 */
#include "assets/catalogue/AsyncOperationHandleAwaiter.h"

namespace Vasker::Assets
{
void AsyncOperationHandleAwaiter::OnCompleted(std::function<void()> continuation)
{
    if (_continuation)
        throw std::logic_error{"continuation is already registered."};
    if (IsCompleted())
        return continuation();
    _continuation = _handle.OnCompleted(std::move(continuation));
}

void AsyncOperationHandleAwaiter::GetResult()
{
    _continuation.reset();
    // The exchange empties _handle before anything is thrown.
    if (const std::exception_ptr failure = std::exchange(_handle, {}).Exception())
        std::rethrow_exception(failure);
}
}
