/*
 * Fetches assets for an owner and makes them available by name. Loads go through the load handler,
 * and Keep then ties the resulting handles to the owner and publishes their assets. Lookups read
 * only the asset database, and releases go only to the holder database. Work on content is passed
 * to the content model service.
 */
#include "assets/provider/AssetsProvider.h"

#include "assets/provider/AssetsDatabase.h"
#include "assets/provider/AssetsHolderDatabase.h"
#include "assets/provider/AssetsLoadHandler.h"

namespace Vasker::Assets
{
Task<bool> AssetsProvider::PreloadAssetsAsync(IAssetsHolder& assetsHolder, std::vector<LoadRequest> requests,
                                              CancellationToken token)
{
    // Not linked with the others, or the caller would go on inside the owner's destructor.
    const CancellationToken holderGone = assetsHolder.HolderGone();
    const auto linked = CancellationTokenSource::Linked({_disposal.Token(), token});

    const AsyncOperationHandles handles =
        co_await _loadHandler.PreloadAssetsAsync(assetsHolder, std::move(requests), linked.Token());
    // The owner may have been destroyed during the wait, so its reference must not be used before
    // this test. If it is gone, the handles are dropped unlinked, and their assets go with them.
    co_return !holderGone.IsCancellationRequested() && Keep(handles, assetsHolder);
}

bool AssetsProvider::LoadAsset(IAssetsHolder& assetsHolder, const LoadRequest& request)
{
    const CancellationToken holderGone = assetsHolder.HolderGone();
    const AsyncOperationHandles handles = _loadHandler.PreloadAsset(request);
    return !holderGone.IsCancellationRequested() && Keep(handles, assetsHolder);
}

Ref<Asset> AssetsProvider::GetAssetOf(AssetClass wanted, std::string_view name)
{
    return _assets.GetAssetOf(wanted, name);
}

bool AssetsProvider::HasAssetOf(AssetClass wanted, std::string_view name) const
{
    return _assets.HasAssetOf(wanted, name);
}

void AssetsProvider::ReleaseAll(IAssetsHolder& assetsHolder)
{
    _holders.ReleaseAllAsyncOperations(assetsHolder);
}

void AssetsProvider::ReleaseAll()
{
    _holders.ReleaseAllAsyncOperations();
}

Task<std::shared_ptr<ContentModel>> AssetsProvider::CreateContentModel(ContentID id, std::vector<ContentKeys> keys)
{
    return _contentModels.CreateContentModel(std::move(id), std::move(keys));
}

Task<> AssetsProvider::LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> contentModel,
                                        ContentLoadType contentLoadType, DownloadErrorCallback onError,
                                        CancellationToken token)
{
    const auto linked = CancellationTokenSource::Linked({_disposal.Token(), token});
    co_await _contentModels.LoadContentAsync(assetsHolder, std::move(contentModel), contentLoadType, std::move(onError),
                                             linked.Token());
}

void AssetsProvider::Dispose()
{
    // Cancelling comes first, so that no running preload links new handles to owners that have
    // just been released.
    _disposal.Cancel();
    ReleaseAll();
    _assets.Dispose();
}

bool AssetsProvider::Keep(const AsyncOperationHandles& handles, IAssetsHolder& assetsHolder)
{
    // All handles are linked before any asset is published, so an exception from linking leaves no
    // new name behind. With no handles, both loops do nothing and the result is false.
    for (const auto& wrapper : handles.Wrappers)
        wrapper->LinkHandlesToAssetHolder(assetsHolder, _holders);
    for (const auto& wrapper : handles.Wrappers)
        wrapper->AddToDatabase(_assets);
    return handles.IsSuccess();
}
}
