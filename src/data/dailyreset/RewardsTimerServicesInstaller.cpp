/*
 * Binds the parts of the daily reset to their interfaces, so that the container can build the
 * service from them.
 */
#include "data/dailyreset/RewardsTimerServicesInstaller.h"

#include "data/dailyreset/RewardsResetTimeModelProvider.h"
#include "data/dailyreset/RewardsTimerService.h"
#include "engine/di/Container.h"

namespace Vasker::Data
{
void RewardsTimerServicesInstaller::InstallBindings(Container& container)
{
    // Eager, because the service works from its own initialization and not at a caller's request.
    container.Bind<RewardsTimerService, IRewardsTimerService, IBaseInitializable>().Eager();
    container.Bind<RewardsResetTimeModelProvider, IRewardsResetTimeModelProvider>();
    container.Bind<RewardsTimeResetterProvider, IRewardsTimeResetterProvider>();
    container.Bind<RewardsTimerTextProvider, IRewardsTimerTextProvider>();
    container.Bind<ResetTimeProvider, IResetTimeProvider>();
    // The decorator itself takes an IResetTimeProvider, so it needs the binding above to wrap.
    container.Decorate<ResetTimeProviderDecorator, IResetTimeProvider>();
}
}
