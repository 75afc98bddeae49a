#pragma once

#include "assets/catalogue/ProgressSink.h"
#include "engine/async/FrameLoop.h"
#include "engine/catalogue/Operation.h"

namespace Vasker::Assets
{
inline namespace AssetCatalogAsyncExtensions
{
/// Ends as the operation completes, and a cancellation then wins over any outcome. Until then it looks once a frame, at
/// `timing`, at the token and at how much of the download has come. The last fraction may be below 1.
///
/// Throws the operation's exception. A release during the wait counts as a cancellation; after one, there is nothing
/// to wait for.
Task<> ToAwaitable(OperationHandle handle, ProgressSink progress = {}, FramePhase timing = FramePhase::Waits,
                   CancellationToken token = {});

template <class T>
Task<T> ResultAfter(Task<> wait, Operation<T> handle)
{
    co_await std::move(wait);
    co_return handle.Result();
}

/// The same with the result, which the caller's handle must go on holding. The call throws if it is not valid.
template <class T>
Task<T> ToAwaitable(const Operation<T>& handle, ProgressSink progress = {}, FramePhase timing = FramePhase::Waits,
                    CancellationToken token = {})
{
    if (!token.IsCancellationRequested() && !handle.IsValid())
        throw std::logic_error{"Attempting to use an invalid operation handle"};
    return ResultAfter(ToAwaitable(OperationHandle{handle}, std::move(progress), timing, std::move(token)), handle);
}

template <std::derived_from<OperationHandle> Handle>
auto WithCancellation(const Handle& handle, CancellationToken token)
{
    return ToAwaitable(handle, {}, FramePhase::Waits, std::move(token));
}
}
}
