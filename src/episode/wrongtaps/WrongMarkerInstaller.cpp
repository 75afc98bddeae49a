/*
 * Binds what a wrong tap needs, from the factories to the player.
 */
#include "episode/wrongtaps/WrongMarkerInstaller.h"

#include "engine/di/Container.h"
#include "episode/wrongtaps/WrongMarkerPlayer.h"

namespace Vasker::Episode
{
void WrongMarkerInstaller::InstallBindings(Container& container)
{
    container.Bind<WrongMarkerBehaviourFactory>();
    container.Bind<WrongMarkerViewFactory, IWrongMarkerAddressProvider>();
    container.Bind<WrongMarkerPool>();
    // No constructor bound here takes the provider or the player, so neither would be created as
    // another's dependency.
    container.Bind<WrongMarkerProvider>().Eager();
    container.Bind<WrongMarkerPlayer>().Eager();
}
}
