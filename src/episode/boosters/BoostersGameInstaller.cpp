/*
 * Binds all that the boosters need into one container: the three behaviours by their concrete
 * types, then the provider, service, view model factory, icons and views, mostly behind
 * interfaces. Callers that know only an interface get the class paired with it here.
 */
#include "episode/boosters/BoostersGameInstaller.h"

#include "engine/di/Container.h"
#include "episode/boosters/AllBoostersBinder.h"
#include "episode/boosters/BoosterService.h"
#include "episode/boosters/ClassicHintBehaviour.h"
#include "episode/boosters/CompassBehaviour.h"
#include "episode/boosters/MagnetBehaviour.h"

namespace Vasker::Episode
{
void BoostersGameInstaller::InstallBindings(Container& container)
{
    container.Bind<ClassicHintBehaviour>();
    container.Bind<MagnetBehaviour>();
    container.Bind<CompassBehaviour>();
    container.Bind<BoosterBehaviourProvider, IBoosterBehaviourProvider>();
    container.Bind<BoosterService, IBoosterService>();
    container.Bind<BoosterViewModel::Factory>();
    container.Bind<BoosterViewModelsProvider, IBoosterViewModelsProvider>();
    container.Bind<BoosterIconProvider, IBoosterIconProvider>();
    container.Bind<BoosterViewFactory, IBoosterViewFactory>();
    // The one binding marked eager; the others are left to the container's default.
    container.Bind<AllBoostersBinder>().Eager();
}
}
