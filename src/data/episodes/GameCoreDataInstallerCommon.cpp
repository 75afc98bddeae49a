/*
 * Registers the episode and item providers in the container under the interfaces they implement.
 */
#include "data/episodes/GameCoreDataInstallerCommon.h"

#include "data/episodes/ContentEpisodeNumberProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/episodes/ItemDataProvider.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
void GameCoreDataInstallerCommon::InstallBindings(Container& container)
{
    container.Bind<EpisodeAddressProvider, IEpisodeAddressProvider>();
    container.Bind<ContentEpisodeNumberProvider, IContentEpisodeNumberProvider>();
    // Listed under both interfaces, so that a class which only counts episodes can ask for the
    // narrower one.
    container.Bind<EpisodeDataProvider, IEpisodeDataProvider, IEpisodesCountProvider>();
    container.Bind<ItemDataProvider, IItemDataProvider>();
}
}
