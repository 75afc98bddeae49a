/*
 * Binds the phase services and the state machine in the given container, and what creates and
 * starts the states in a sub-container.
 */
#include "core/states/BootstrapInstaller.h"

#include "core/phases/ExecutionServicesInstaller.h"
#include "core/states/GameBootstrapper.h"

namespace Vasker::Core
{
namespace
{
void InstallGameBootstrapper(Container& subContainer, const BootstrapInstaller::Context& context)
{
    subContainer.BindInstance<IGameStateProvider>(context.GameStateProvider);
    subContainer.Bind<GameStateSetuper, IGameStateSetuper>();
    subContainer.Bind<GameStateFactory, IGameStateFactory>();
    subContainer.Bind<GameBootstrapper>();
}
}

void BootstrapInstaller::InstallBindings(Container& container, const Context& context)
{
    ExecutionServicesInstaller::InstallBindings(container);
    container.Bind<GameStateMachine, IGameStateMachine>();
    // GameBootstrapper lives in the sub-container but takes the IGameStateMachine bound in the
    // parent, so the machine is visible outside while the factory and the setuper are bound only
    // inside.
    InstallGameBootstrapper(container.AddSubContainer(), context);
}
}
