/*
 * Binds the season services and each mode's collection to their interfaces.
 * SeasonsCollectionsProvider resolves the two collection interfaces by type, so a mode whose
 * binding is absent can't be served.
 */
#include "data/seasons/SeasonsInstaller.h"

#include "data/seasons/SeasonDataProvider.h"
#include "data/seasons/SeasonsCollectionsProvider.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
void SeasonsInstaller::InstallBindings(Container& container)
{
    container.Bind<SeasonsCollectionsProvider, ISeasonsCollectionsProvider>();
    container.Bind<SeasonDataProvider, ISeasonDataProvider>();
    container.Bind<SeasonCollection<SeasonClassicData>, ISeasonsCollection<SeasonClassicData>>();
    container.Bind<SeasonCollection<SeasonPremiumData>, ISeasonsCollection<SeasonPremiumData>>();
}
}
