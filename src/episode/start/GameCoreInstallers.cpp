/*
 * Lists the bindings that an episode is put together from, split by how long they are needed. Each
 * entry names the class, followed by the interfaces it is asked for by; one without an interface
 * is asked for as itself. A class finds what its constructor takes among these bindings or others
 * of the container, so a new constructor parameter may need an entry here.
 */
#include "episode/start/GameCoreInstallers.h"

#include "data/episodes/EpisodeConfig.h"
#include "data/episodes/GameCoreDataInstallerCommon.h"
#include "data/progress/EpisodeUserModelFactory.h"
#include "engine/di/Container.h"
#include "episode/hints/EpisodeItemLocator.h"
#include "episode/hints/FieldHintViewPool.h"
#include "episode/items/EpisodeItems.h"
#include "episode/items/EpisodeItemsSetup.h"
#include "episode/items/FoundItemAnimator.h"
#include "episode/items/ItemsBinder.h"
#include "episode/model/EpisodeModel.h"
#include "episode/producers/ProducerControllers.h"
#include "episode/start/EpisodeViewFactory.h"

namespace Vasker::Episode
{
void GameCoreInstallerCommon::InstallBindings(Container& container)
{
    container.Bind<EpisodeItemsUserModelFactory, IEpisodeItemsUserModelFactory>();
    container.Bind<SearchedItemUserModel::Factory>();
    container.Bind<ProducerModel::Factory>();
    container.Bind<EpisodeUserModelWithConfigValidator, IEpisodeUserModelWithConfigValidator>();
    container.Bind<EpisodeUserModelFactory, IEpisodeUserModelFactory>();
    container.Bind<EpisodeConfigFactory, IEpisodeConfigFactory>();
    container.Bind<EpisodeModelFactory, IEpisodeModelFactory>();
    // Brings the data side's own bindings along, so whoever installs these need not install those
    // as well.
    GameCoreDataInstallerCommon::InstallBindings(container);
}

void GameCoreInstallerGameScene::InstallBindings(Container& container)
{
    // Both interfaces must lead to the same object, since EpisodeViewCurrent returns what Create
    // has stored in it.
    container.Bind<EpisodeViewFactory, IEpisodeViewFactory, IEpisodeViewProvider>();
    container.Bind<EpisodeItems, IEpisodeItemsProvider>();
    container.Bind<EpisodeItemsSetup, IEpisodeItemsSetup>();
    container.Bind<EpisodeItemLocator, IEpisodeItemLocator>();
    container.Bind<ItemsBinder>();
    container.Bind<ProducerControllerFactory>();
    container.Bind<SearchedItemViewModel::Factory>();
    // ProducerViewModel::Factory asks for this pool by its interface, to give the view-models it
    // creates a source of item view-models.
    container.Bind<SearchedItemViewModel::Pool, ISearchedItemPool>();
    container.Bind<ProducerViewModel::Factory>();
    // Refers to the factory above for as long as it lives, and calls it to make a view-model.
    container.Bind<ProducerViewModel::Pool>();
    container.Bind<FieldHintViewFactory>();
    container.Bind<FieldHintViewPool, IFieldHintViewPool>();
    container.Bind<FoundItemAnimator, IFoundItemAnimator>();
}
}
