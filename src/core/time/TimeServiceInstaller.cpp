/*
 * Binds the time services to their interfaces and covers IServerTimeProvider with a decorator, so
 * its users get the game's time while TimeSyncService still reaches the back end's through
 * INetworkTimeProvider.
 */
#include "core/time/TimeServiceInstaller.h"

#include "core/time/NetworkTimeProvider.h"
#include "core/time/ServerErrorView.h"
#include "core/time/ServerTimeProviderDecorator.h"
#include "core/time/TimeSyncStatusObserver.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
void NetworkTimeInstaller::InstallBindings(Container& container)
{
    // Bound under INetworkTimeProvider alone, which keeps it apart from the IServerTimeProvider
    // decorated below.
    container.Bind<NetworkTimeProvider, INetworkTimeProvider>();
    container.Bind<NetworkTimeFetcher, INetworkTimeFetcher>();
}

void TimeServiceInstaller::InstallBindings(Container& container)
{
    NetworkTimeInstaller::InstallBindings(container);
    container.Bind<TimeSyncConfig, ITimeSyncConfig>();
    container.Bind<ApplicationFocusObserver, IApplicationFocusObserver>();
    container.Bind<TimeSyncService, ITimeSyncService>();
    container.Bind<ApplicationTimeCounter, IApplicationTimeCounter>();
    container.Bind<TimeSyncStatusObserver, ITimeSyncStatusObserver>();
    // This choice sets the game's time and, through the decorator, what IServerTimeProvider
    // answers.
    container.Bind<TimeProviderLocalTime, ITimeProvider>();
    container.Bind<SystemTimeProvider, ISystemTimeProvider>();
    container.Bind<TimeDesynchronizeStatusProvider>();
    container.Bind<TimeSyncValueProvider>();
    container.Bind<ServerErrorViewController>();
    container.Decorate<ServerTimeProviderDecorator, IServerTimeProvider>();
}
}
