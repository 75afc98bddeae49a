/*
 * Binds the publisher's sender and the receiver that feeds it.
 */
#include "shell/analytics/AnalyticsInstaller.h"

#include "engine/di/Container.h"
#include "shell/analytics/OrvanesSenderModule.h"

namespace Vasker::Shell
{
void OrvaneSenderInstaller::InstallBindings(Container& container)
{
    container.Bind<MissionEventArgsFactory>();
    container.Bind<OrvanesSenderModule, IAnalyticsSenderModule>();
}

void AnalyticsInstaller::InstallBindings(Container& container)
{
    OrvaneSenderInstaller::InstallBindings(container);
    // Eager because it acts by listening: if it were created later, it would miss the messages
    // sent before.
    container.Bind<AnalyticsMessagesReceiver>().Eager();
}
}
