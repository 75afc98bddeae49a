#pragma once

#include "assets/Prelude.h"
#include "engine/catalogue/Operation.h"

namespace Vasker::Assets
{
/// Waits for an operation on behalf of code that is no task. A task just awaits the handle.
class AsyncOperationHandleAwaiter
{
public:
    explicit AsyncOperationHandleAwaiter(OperationHandle handle) : _handle{std::move(handle)} {}

    bool IsCompleted() const { return _handle.IsDone(); }

    /// It takes one continuation, which ends with the awaiter.
    void OnCompleted(std::function<void()> continuation);

    /// Lets go of the handle and of the continuation. Throws the operation's exception.
    void GetResult();

private:
    OperationHandle _handle;
    std::optional<Subscription> _continuation;
};
}
