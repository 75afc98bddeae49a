#include "core/messages/MessageInstaller.h"

#include "core/messages/MessageBrokerService.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
void MessageBrokerInstaller::InstallBindings(Container& container)
{
    container.Bind<MessageBrokerService, IMessageBrokerService>();
}

void MessageInstaller::InstallBindings(Container& container)
{
    MessageBrokerInstaller::InstallBindings(container);
}
}
