/*
 * Tells the container which class stands behind each interface of asset loading. AssetsProvider is
 * then built from the databases and the load handler bound here, while its content downloader has
 * to be bound elsewhere.
 */
#include "assets/provider/AssetsManagementInstaller.h"

#include "assets/catalogue/AssetCatalogExceptionHandler.h"
#include "assets/catalogue/AssetCatalogWrapper.h"
#include "assets/provider/AssetsDatabase.h"
#include "assets/provider/AssetsHolderDatabase.h"
#include "assets/provider/AssetsLoadHandler.h"
#include "assets/provider/AssetsProvider.h"
#include "engine/di/Container.h"

namespace Vasker::Assets
{
void AssetsManagementInstaller::InstallBindings(Container& container, AssetsManagementSettings settings)
{
    // Bound as a ready instance, since the values come from the caller.
    container.BindInstance<AssetsManagementSettings>(std::make_shared<AssetsManagementSettings>(std::move(settings)));
    container.Bind<AssetCatalogWrapper, IAssetCatalogWrapper>();
    container.Bind<AssetsDatabase, IAssetsDatabase>();
    container.Bind<AssetsHolderDatabase, IAssetsHolderDatabase>();
    container.Bind<AssetsProvider, IAssetsProvider>();
    container.Bind<AssetCatalogExceptionHandler, IAssetCatalogExceptionHandler>();
    container.Bind<AssetsLoadHandler, IAssetsLoadHandler>();
}
}
