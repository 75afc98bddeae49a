#include "assets/catalogue/AssetCatalogAsyncExtensions.h"

#include "engine/async/Waits.h"

namespace Vasker::Assets
{
Task<> AssetCatalogAsyncExtensions::ToAwaitable(OperationHandle handle, ProgressSink progress, FramePhase timing,
                                                CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (!handle.IsValid())
        co_return;

    while (!handle.IsDone())
    {
        co_await FrameWait{timing, [] { return true; }, token};
        if (progress && !handle.IsDone())
            progress(handle.Download().Fraction());
    }

    if (!handle.IsValid())
        throw OperationCanceled{};
    if (const std::exception_ptr failure = handle.Exception())
        std::rethrow_exception(failure);
}
}
