#pragma once

#include "assets/provider/AssetsManagementCategory.h"
#include "assets/provider/AsyncOperationHandles.h"
#include "assets/provider/LoadRequest.h"

namespace Vasker::Assets
{
class IAssetCatalogWrapper;

/// Turns requests into as few loads of the catalogue as it can, and logs those that give nothing.
class IAssetsLoadHandler
{
public:
    virtual ~IAssetsLoadHandler() = default;

    /// A cancellation ends it at once, and lets go of all that it had loaded. The owner is only named in the log.
    virtual Task<AsyncOperationHandles> PreloadAssetsAsync(const IAssetsHolder& assetsHolder,
                                                           std::vector<LoadRequest> requests,
                                                           CancellationToken token) = 0;

    /// Blocks.
    virtual AsyncOperationHandles PreloadAsset(const LoadRequest& request) = 0;
};

class AssetsLoadHandler final : public IAssetsLoadHandler
{
public:
    AssetsLoadHandler(IAssetCatalogWrapper& catalog, const AssetsLogger& logger) : _catalog{catalog}, _logger{logger} {}

    Task<AsyncOperationHandles> PreloadAssetsAsync(const IAssetsHolder& assetsHolder, std::vector<LoadRequest> requests,
                                                   CancellationToken token) override;
    AsyncOperationHandles PreloadAsset(const LoadRequest& request) override;

private:
    /// Null when nothing was loaded.
    using Wrapper = std::unique_ptr<IAsyncOperationHandleWrapper>;
    using Requests = std::vector<LoadRequest>;
    using Locations = std::vector<AssetLocation>;

    std::vector<Task<Wrapper>> SetupLoadRequests(Requests requests, const CancellationToken& token);
    Task<Locations> GetResourceLocations(Requests group, CancellationToken token);

    template <class T>
    Task<Wrapper> TryPreloadAssetsAsync(Requests group, CancellationToken token);
    Task<Wrapper> TryPreloadSpriteSheetAssetAsync(LoadRequest request, CancellationToken token);

    bool IsSingleCheck(const LoadRequest& request) const;
    Wrapper LoadSpriteSheetSync(const LoadRequest& request);
    Wrapper LoadAssetSync(const LoadRequest& request);

    /// Logs the problem, with the keys after it.
    Wrapper Fail(std::string_view problem, const std::vector<std::string>& keys) const;

    IAssetCatalogWrapper& _catalog;
    const AssetsLogger& _logger;
};
}
