/*
 * Runs lookups, size checks, downloads and loads against the catalogue and turns their outcomes
 * into plain values. Awaited work goes through ProblemOf, which catches what the wait throws,
 * while blocking work goes through CompleteNow, which reads the exception from the handle. The
 * overloads for several keys that check or download resolve the keys to locations first and hand
 * those to the overloads for a selection.
 */
#include "assets/catalogue/AssetCatalogWrapper.h"

#include "assets/catalogue/AssetCatalogAsyncExtensions.h"
#include "engine/base/Log.h"

namespace Vasker::Assets
{
namespace
{
using Locations = IAssetCatalogWrapper::Locations;
using StatusTask = IAssetCatalogWrapper::StatusTask;
using Status = AssetLoadStatus::Status;

Task<> WaitForLoad(OperationHandle load, ProgressSink progress, CancellationToken token)
{
    // The sink is copied into the wait, because it is needed again below. If the last sampled
    // fraction was 0.4, the sink gets 0.4 and then 1.
    co_await ToAwaitable(load, progress, FramePhase::Waits, std::move(token));
    if (progress)
        progress(1);
}

Task<> WaitForDownload(OperationHandle download, ProgressSink progress, CancellationToken token,
                       DownloadErrorCallback onError)
{
    try
    {
        co_await ToAwaitable(download, std::move(progress), FramePhase::Waits, std::move(token));
    }
    catch (...)
    {
        // The kind is taken from the handle and not from the caught exception, so a released
        // operation gives none and onError is not called.
        if (const auto kind = AssetCatalogError::TryGetDownloadError(download); kind && onError)
            onError(*kind);
        // ProblemOf still has to see the exception, to publish it and to turn it into a message.
        throw;
    }
}
}

Task<Locations> AssetCatalogWrapper::LoadResourceLocations(std::string labelOrAddress, std::optional<AssetKind> type,
                                                           CancellationToken token)
{
    return LoadResourceLocations(std::vector{std::move(labelOrAddress)}, type, MergeMode::None, std::move(token));
}

Task<Locations> AssetCatalogWrapper::LoadResourceLocations(std::vector<std::string> keys, std::optional<AssetKind> type,
                                                           MergeMode mergeMode, CancellationToken token)
{
    const Operation<Locations> lookup = _catalogue.Locate({std::move(keys), mergeMode}, type);
    // On a problem Complete has already released the lookup, so Result is read only after a
    // success.
    if (!co_await Complete(lookup, {}, std::move(token)))
        co_return {};
    co_return lookup.Result();
}

Locations AssetCatalogWrapper::LoadResourceLocationsSync(std::string labelOrAddress, std::optional<AssetKind> type)
{
    const Operation<Locations> lookup = _catalogue.Locate(std::move(labelOrAddress), type);
    return CompleteNow(lookup) ? lookup.Result() : Locations{};
}

StatusTask AssetCatalogWrapper::IsAssetsLoaded(AssetSelection selection, CancellationToken token)
{
    const Operation<std::int64_t> size = _catalogue.DownloadSize(selection);
    // A failure and a cancellation both give UnknownSize, which is not 0 and so makes the status
    // NotLoaded. Only the message tells them apart.
    if (const auto problem = co_await ProblemOf(WaitForLoad(size, {}, std::move(token))))
        co_return std::make_shared<AssetLoadStatus>(AssetLoadStatus::UnknownSize, *problem);
    co_return std::make_shared<AssetLoadStatus>(size.Result(), "");
}

StatusTask AssetCatalogWrapper::IsAssetsLoaded(std::vector<std::string> keys, CancellationToken token)
{
    Locations locations = co_await LoadResourceLocations(std::move(keys), {}, MergeMode::Intersection, token);
    co_return co_await IsAssetsLoaded(std::move(locations), token);
}

StatusTask AssetCatalogWrapper::LoadAndCacheBundles(AssetSelection selection, ProgressSink progress,
                                                    CancellationToken token, DownloadErrorCallback onError)
{
    const std::shared_ptr<AssetLoadStatus> status = co_await IsAssetsLoaded(selection, token);
    // With nothing missing, neither progress nor onError is ever called. A check that failed
    // leaves NotLoaded too, so the download is still tried after it.
    if (status->LoadStatus().Value() == Status::Loaded)
        co_return status;

    const OperationHandle download = _catalogue.DownloadDependencies(selection);
    const auto problem = co_await ProblemOf(WaitForDownload(download, std::move(progress), token, std::move(onError)));
    // After a problem the status stays NotLoaded. The text of the problem is dropped here, but
    // ProblemOf has published it if it was a failure.
    if (!problem)
        status->SetStatus(Status::Loaded);
    co_return status;
}

StatusTask AssetCatalogWrapper::LoadAndCacheBundles(std::vector<std::string> keys, MergeMode mergeMode,
                                                    ProgressSink progress, CancellationToken token,
                                                    DownloadErrorCallback onError)
{
    Locations locations = co_await LoadResourceLocations(std::move(keys), {}, mergeMode, token);
    co_return co_await LoadAndCacheBundles(std::move(locations), std::move(progress), token, std::move(onError));
}

Task<bool> AssetCatalogWrapper::Complete(OperationHandle handle, ProgressSink progress, CancellationToken token)
{
    const auto problem = co_await ProblemOf(WaitForLoad(handle, std::move(progress), std::move(token)));
    if (problem)
        Release(handle);
    co_return !problem;
}

bool AssetCatalogWrapper::CompleteNow(const OperationHandle& handle)
{
    handle.WaitForCompletion();
    if (!TryGetException(handle))
        return true;
    // Comes after TryGetException, which needs the handle to read the failure that it publishes.
    Release(handle);
    return false;
}

std::exception_ptr AssetCatalogWrapper::TryGetException(const OperationHandle& handle)
{
    const std::exception_ptr failure = handle.Exception();
    if (failure)
        _onException.OnNext(failure);
    return failure;
}

Task<std::optional<std::string>> AssetCatalogWrapper::ProblemOf(Task<> wait)
{
    try
    {
        co_await std::move(wait);
        co_return std::nullopt;
    }
    catch (const OperationCanceled&)
    {
        // Caught ahead of the clause for everything else, so that a cancellation is not published
        // as a failure.
        co_return "Canceled";
    }
    catch (...)
    {
        _onException.OnNext(std::current_exception());
        co_return MessageOf(std::current_exception());
    }
}
}
