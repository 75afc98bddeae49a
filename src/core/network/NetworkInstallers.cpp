/*
 * Binds the network status services and the server time services into a container.
 * NetworkStatusProvider is built on the INetworkStatusFacade bound beside it, and
 * ServerTimeProvider in turn needs the INetworkStatusProvider from the first installer.
 */
#include "core/network/NetworkInstallers.h"

#include "core/network/ServerTimeCountdown.h"
#include "core/network/ServerTimeProvider.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
void NetworkServicesInstaller::InstallBindings(Container& container)
{
    container.Bind<NetworkStatusProvider, INetworkStatusProvider>();
    container.Bind<NetCheckerAsync, INetworkStatusFacade>();
}

void ServerTimeInstaller::InstallBindings(Container& container, Node& root)
{
    container.Bind<ServerTimeProvider, IServerTimeProvider>();
    container.Bind<ServerTimeCountdown, IServerTimeCountdown>();
    container.Bind<ServerTimeFetcher, IServerTimeFetcher>();
    // Unlike the others, this one is a component that is added to `root` here at once and bound as
    // an existing instance.
    container.BindInstance<ApplicationFocusProvider, IApplicationFocusProvider>(
        root.AddComponent<ApplicationFocusProvider>());
}
}
