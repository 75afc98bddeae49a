#include "core/messages/MessageBrokerService.h"

namespace Vasker::Core
{
void MessageBrokerService::Deliver(std::span<const TypedMessage> asInterfaces, TypedMessage asItself)
{
    _messageBroker.Publish(asInterfaces, asItself);
}

Observable<const void*> MessageBrokerService::StreamOf(std::type_index type)
{
    return _messageBroker.Receive(type);
}
}
