/*
 * Stores what each owner has loaded, as a map from the owner's address to its handles. Adding the
 * first handle makes a holding, and releasing the owner gives the handles back and drops it. The
 * logger, settings and catalogue are held by reference and must outlive the store.
 */
#pragma once

#include "assets/provider/AssetsHolder.h"
#include "assets/provider/AssetsManagementCategory.h"
#include "assets/provider/AssetsManagementSettings.h"
#include "engine/base/OrderedMap.h"
#include "engine/catalogue/Operation.h"

namespace Vasker::Assets
{
class IAssetCatalogWrapper;

/// Keeps each owner's handles, and with them its assets.
class IAssetsHolderDatabase
{
public:
    virtual ~IAssetsHolderDatabase() = default;

    virtual void AddAsyncOperationToAssetsHolder(IAssetsHolder& assetsHolder, OperationHandle handle) = 0;
    virtual void ReleaseAllAsyncOperations(IAssetsHolder& assetsHolder) = 0;
    virtual void ReleaseAllAsyncOperations() = 0;
};

class AssetsHolderDatabase final : public IAssetsHolderDatabase
{
public:
    AssetsHolderDatabase(const AssetsLogger& logger, const AssetsManagementSettings& settings,
                         IAssetCatalogWrapper& catalog)
        : _logger{logger}, _settings{settings}, _catalog{catalog}
    {
    }

    void AddAsyncOperationToAssetsHolder(IAssetsHolder& assetsHolder, OperationHandle handle) override;
    void ReleaseAllAsyncOperations(IAssetsHolder& assetsHolder) override;
    void ReleaseAllAsyncOperations() override;

private:
    struct Holding
    {
        /// Taken early, because an owner that is being destroyed has lost its class.
        std::string HolderName;
        // Made with the owner's first handle, and again if it loads something after a release.
        Subscription ReleaseWhenGone;
        std::vector<OperationHandle> Handles;
    };

    void ReleaseHandles(IAssetsHolder& assetsHolder);

    const AssetsLogger& _logger;
    const AssetsManagementSettings& _settings;
    IAssetCatalogWrapper& _catalog;
    // The address doesn't keep the owner alive, so a holding must be gone before its owner is.
    OrderedMap<IAssetsHolder*, Holding> _holdings;
};
}
