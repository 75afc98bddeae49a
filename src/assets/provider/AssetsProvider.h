/*
 * Declares the provider that joins the load handler and the databases of assets and owners behind
 * one interface. The content model service is given this same provider, so that content can be
 * loaded through it.
 */
#pragma once

#include "assets/content/ContentModelService.h"
#include "assets/provider/IAssetsProvider.h"
#include "engine/di/Lifecycle.h"

namespace Vasker::Assets
{
struct AsyncOperationHandles;
class IAssetsDatabase;
class IAssetsHolderDatabase;
class IAssetsLoadHandler;

class AssetsProvider final : public IAssetsProvider, public IDisposable
{
public:
    // The service receives *this before _disposal has been constructed, so its constructor may
    // store the reference but must not call through it.
    AssetsProvider(IAssetsDatabase& assets, IAssetsLoadHandler& loadHandler, IAssetsHolderDatabase& holders,
                   IContentDownloader& contentDownloader)
        : _assets{assets}, _loadHandler{loadHandler}, _holders{holders}, _contentModels{contentDownloader, *this}
    {
    }

    Task<bool> PreloadAssetsAsync(IAssetsHolder& assetsHolder, std::vector<LoadRequest> requests,
                                  CancellationToken token) override;
    bool LoadAsset(IAssetsHolder& assetsHolder, const LoadRequest& request) override;
    Ref<Asset> GetAssetOf(AssetClass wanted, std::string_view name) override;
    bool HasAssetOf(AssetClass wanted, std::string_view name) const override;
    void ReleaseAll(IAssetsHolder& assetsHolder) override;
    void ReleaseAll() override;

    Task<std::shared_ptr<ContentModel>> CreateContentModel(ContentID id, std::vector<ContentKeys> keys) override;
    Task<> LoadContentAsync(AssetsHolder& assetsHolder, std::shared_ptr<ContentModel> contentModel,
                            ContentLoadType contentLoadType, DownloadErrorCallback onError,
                            CancellationToken token) override;

    /// Cancels every load, and releases every owner.
    void Dispose() override;

private:
    bool Keep(const AsyncOperationHandles& handles, IAssetsHolder& assetsHolder);

    // Held by reference, so all three must outlive the provider; Dispose still calls the two
    // databases.
    IAssetsDatabase& _assets;
    IAssetsLoadHandler& _loadHandler;
    IAssetsHolderDatabase& _holders;
    ContentModelService _contentModels;
    // Linked with the caller's token in both asynchronous loads, so that either can stop them.
    CancellationTokenSource _disposal;
};
}
