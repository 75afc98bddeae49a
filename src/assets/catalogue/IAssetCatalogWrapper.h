#pragma once

#include "assets/catalogue/AssetLoadStatus.h"
#include "assets/catalogue/ProgressSink.h"
#include "engine/catalogue/Catalogue.h"

namespace Vasker::Assets
{
/// The handle is the caller's when the load has succeeded, and empty otherwise.
template <class Handle>
struct AssetLoadResponse
{
    bool IsLoaded = false;
    Handle Handler;
};

/// This library's one way to the catalogue. It logs nothing, and no failure or cancellation is thrown: both give a
/// neutral result and hold nothing, and a failure is published on ExceptionEvent, once.
///
/// A selection is a label, an address, a location or a list of locations. Without a kind, all kinds are meant.
class IAssetCatalogWrapper
{
public:
    using Locations = std::vector<AssetLocation>;
    using StatusTask = Task<std::shared_ptr<AssetLoadStatus>>;

    template <class Result>
    using Response = AssetLoadResponse<Operation<Result>>;

    virtual ~IAssetCatalogWrapper() = default;

    virtual Observable<std::exception_ptr> ExceptionEvent() const = 0;

    // Looking up. The list is also empty after a failure or a cancellation.

    virtual Task<Locations> LoadResourceLocations(std::string labelOrAddress, std::optional<AssetKind> type,
                                                  CancellationToken token) = 0;
    virtual Task<Locations> LoadResourceLocations(std::vector<std::string> keys, std::optional<AssetKind> type,
                                                  MergeMode mergeMode, CancellationToken token) = 0;
    virtual Locations LoadResourceLocationsSync(std::string labelOrAddress, std::optional<AssetKind> type) = 0;

    // Downloading. Each gives a new status, which is Loaded only when all the bundles are on the device.

    virtual StatusTask IsAssetsLoaded(AssetSelection selection, CancellationToken token) = 0;

    /// Of the assets that have all of the keys.
    virtual StatusTask IsAssetsLoaded(std::vector<std::string> keys, CancellationToken token) = 0;

    /// `onError` is called for a failed web request alone. The size and the message are those from before the download.
    virtual StatusTask LoadAndCacheBundles(AssetSelection selection, ProgressSink progress, CancellationToken token,
                                           DownloadErrorCallback onError) = 0;
    virtual StatusTask LoadAndCacheBundles(std::vector<std::string> keys, MergeMode mergeMode, ProgressSink progress,
                                           CancellationToken token, DownloadErrorCallback onError) = 0;

    // Loading. `progress` gets the fraction downloaded in every frame, and a last 1 on success.

    template <std::derived_from<Asset> T>
    Task<Response<Ref<T>>> LoadAssetAsync(const AssetSelection& selection, ProgressSink progress,
                                          CancellationToken token)
    {
        return Respond(Source().Load<T>(selection), std::move(progress), std::move(token));
    }

    template <std::derived_from<Asset> T>
    Task<Response<std::vector<Ref<T>>>> LoadAssetsAsync(const Locations& locations, ProgressSink progress,
                                                        std::function<void(Ref<T>)> callback, CancellationToken token)
    {
        return Respond(Source().LoadAll<T>(locations, std::move(callback)), std::move(progress), std::move(token));
    }

    template <std::derived_from<Asset> T>
    Task<Response<std::vector<Ref<T>>>> LoadAssetsAsync(const std::string& label, std::function<void(Ref<T>)> callback,
                                                        CancellationToken token)
    {
        return Respond(Source().LoadAll<T>(label, std::move(callback)), {}, std::move(token));
    }

    Task<Response<std::vector<Ref<Sprite>>>> LoadSheetAsync(const AssetSelection& selection, ProgressSink progress,
                                                            CancellationToken token)
    {
        return Respond(Source().LoadSheet(selection), std::move(progress), std::move(token));
    }

    /// Releasing the handle destroys the instance.
    Task<Response<Ref<Node>>> InstantiateAsync(const std::string& labelOrAddress, Ref<Node> parent,
                                               CancellationToken token)
    {
        return Respond(Source().Instantiate(labelOrAddress, std::move(parent)), {}, std::move(token));
    }

    /// Blocks.
    template <std::derived_from<Asset> T>
    Response<Ref<T>> LoadAsset(const AssetSelection& selection)
    {
        return RespondNow(Source().Load<T>(selection));
    }

    /// Blocks.
    Response<std::vector<Ref<Sprite>>> LoadSheet(const AssetSelection& selection)
    {
        return RespondNow(Source().LoadSheet(selection));
    }

    /// Does nothing with a handle that is not valid.
    virtual void Release(const OperationHandle& handle) = 0;

protected:
    virtual Catalogue& Source() const = 0;

    /// Both are true when the operation has succeeded, and release it otherwise.
    virtual Task<bool> Complete(OperationHandle handle, ProgressSink progress, CancellationToken token) = 0;
    virtual bool CompleteNow(const OperationHandle& handle) = 0;

private:
    template <class Result>
    Task<Response<Result>> Respond(Operation<Result> load, ProgressSink progress, CancellationToken token)
    {
        if (!co_await Complete(load, std::move(progress), std::move(token)))
            co_return {};
        co_return {true, std::move(load)};
    }

    template <class Result>
    Response<Result> RespondNow(Operation<Result> load)
    {
        if (!CompleteNow(load))
            return {};
        return {true, std::move(load)};
    }
};
}
