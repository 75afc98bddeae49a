/*
 * Binds the collections feature into the container: the table, the sprites, the receiver of finds,
 * the watcher of the saved game and the factories for views and models.
 */
#include "lobby/collections/CollectionsInstaller.h"

#include "engine/di/Container.h"
#include "lobby/collections/CollectionClaimButtonViewModel.h"
#include "lobby/collections/CollectionItemDataProvider.h"
#include "lobby/collections/CollectionItemView.h"
#include "lobby/collections/CollectionItemsAssetsManagement.h"
#include "lobby/collections/CollectionsReceiver.h"
#include "lobby/collections/CollectionsUserModelEntryPoint.h"
#include "windows/tooltip/UITooltip.h"

namespace Vasker::Lobby
{
void CollectionsInstaller::InstallBindings(Container& container)
{
    container.Bind<CollectionItemDataProvider, ICollectionItemDataProvider>();
    // Bound as a loader for the lobby and for the game scene, and as the source of sprites for the
    // view-models.
    container
        .Bind<CollectionItemsAssetsManagement, ILobbyFeatureAssetLoader, IGameSceneFeatureAssetLoader,
              ICollectionItemsSpriteProvider>()
        .Eager();
    container.Bind<CollectionsReceiver, ICollectionsReceiver>().Eager();
    // Its constructor does the work, completing the saved game and starting the watch, so it must
    // not wait until someone asks for it.
    container
        .Bind<CollectionsUserModelEntryPoint, ITabFeatureRewardIsReadyProvider<LobbyCollectionTabFeature>,
              ITabFeatureRewardIsReadyProvider<>, IFeatureRewardIsReadyProvider>()
        .Eager();
    container.Bind<CollectionItemView::Factory>();
    container.Bind<CollectionItemViewModel::Factory>();
    container.Bind<CollectionItemModel::Factory>();
    container.Bind<UITooltip, IUITooltip>().Eager();
    container.Bind<CollectionClaimButtonViewModel::Factory>();
}
}
