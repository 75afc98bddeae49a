/*
 * Turns a catalogue operation into a task by running a per-frame sampling loop until the
 * operation's completion callback cancels it. How the loop ended is ignored; the outcome is then
 * read from the token and the handle.
 */
#include "assets/catalogue/AssetCatalogAsyncExtensions.h"

#include "engine/async/Waits.h"

namespace Vasker::Assets
{
namespace
{
/// Ends only by the token, or when the operation has been released, of which no callback tells.
Task<> SampleEachFrame(OperationHandle handle, ProgressSink progress, FramePhase timing, CancellationToken token)
{
    while (handle.IsValid())
    {
        co_await FrameWait{timing, [] { return true; }, token};
        if (progress && handle.IsValid())
            progress(handle.Download().Fraction());
    }
}
}

Task<> AssetCatalogAsyncExtensions::ToAwaitable(OperationHandle handle, ProgressSink progress, FramePhase timing,
                                                CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (!handle.IsValid())
        co_return;

    if (!handle.IsDone())
    {
        CancellationTokenSource sampling;
        // The callback refers to sampling, which is declared first and so is destroyed after this
        // subscription.
        const Subscription completion = handle.OnCompleted([&sampling] { sampling.Cancel(); });
        co_await SuppressCancellation(
            SampleEachFrame(handle, std::move(progress), timing, token).WithCancellation(sampling.Token()));
    }

    // The wait above swallows its cancellation, so the caller's token and a release have to be
    // told apart from completion here.
    if (token.IsCancellationRequested() || !handle.IsValid() || !handle.IsDone())
        throw OperationCanceled{};
    if (const std::exception_ptr failure = handle.Exception())
        std::rethrow_exception(failure);
}
}
