#pragma once

#include "core/messages/MessageBroker.h"

namespace Vasker::Core
{
/// Never disposed, so services can still publish while their container goes.
class MessageBrokerService final : public IMessageBrokerService
{
protected:
    void Deliver(std::span<const TypedMessage> asInterfaces, TypedMessage asItself) override;
    Observable<const void*> StreamOf(std::type_index type) override;

private:
    AbstractMessageBroker _messageBroker;
};
}
