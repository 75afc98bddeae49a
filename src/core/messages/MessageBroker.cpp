#include "core/messages/MessageBroker.h"

#include <stdexcept>

namespace Vasker::Core
{
void AbstractMessageBroker::Publish(std::span<const TypedMessage> asInterfaces, TypedMessage asItself)
{
    std::unique_lock guard{_lock};
    for (const auto& [type, address] : asInterfaces)
    {
        // A message that is published as an interface is in that interface's own list.
        if (const auto notifier = Find(type); notifier && type != asItself.Type)
            notifier->OnNext(address);
    }
    const auto notifier = Find(asItself.Type);
    guard.unlock();

    if (notifier)
        notifier->OnNext(asItself.Address);
}

Observable<const void*> AbstractMessageBroker::Receive(std::type_index type)
{
    const std::scoped_lock guard{_lock};
    if (_isDisposed)
        throw std::logic_error{"MessageBroker has been disposed"};

    return _notifiers[type].AsObservable();
}

void AbstractMessageBroker::Dispose()
{
    const std::scoped_lock guard{_lock};
    _isDisposed = true;
    _notifiers.clear();
}

std::optional<AbstractMessageBroker::Notifier> AbstractMessageBroker::Find(std::type_index type) const
{
    const auto found = _notifiers.find(type);
    return found != _notifiers.end() ? std::optional{found->second} : std::nullopt;
}
}
