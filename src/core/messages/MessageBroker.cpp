#include "core/messages/MessageBroker.h"

#include "engine/reactive/Subject.h"

#include <stdexcept>

namespace Vasker::Core
{
/// The subscribers of one type, who hear one message at a time.
class AbstractMessageBroker::Notifier : public std::enable_shared_from_this<Notifier>
{
public:
    void Deliver(const void* message)
    {
        const std::scoped_lock guard{_lock};
        _subject.OnNext(message);
    }

    Subscription Subscribe(Observable<const void*>::Handler handler)
    {
        const std::scoped_lock guard{_lock};
        auto subscription = std::make_shared<Subscription>(_subject.AsObservable().Subscribe(std::move(handler)));
        return Subscription::OnDispose([self = shared_from_this(), subscription] {
            const std::scoped_lock guard{self->_lock};
            subscription->Dispose();
        });
    }

private:
    std::recursive_mutex _lock;
    Subject<const void*> _subject;
};

void AbstractMessageBroker::Publish(std::span<const TypedMessage> asInterfaces, TypedMessage asItself)
{
    std::unique_lock guard{_lock};
    for (const auto& [type, address] : asInterfaces)
    {
        // A message that is published as an interface is in that interface's own list.
        if (const auto notifier = Find(type); notifier && type != asItself.Type)
            notifier->Deliver(address);
    }
    const auto notifier = Find(asItself.Type);
    guard.unlock();

    if (notifier)
        notifier->Deliver(asItself.Address);
}

Observable<const void*> AbstractMessageBroker::Receive(std::type_index type)
{
    const std::scoped_lock guard{_lock};
    if (_isDisposed)
        throw std::logic_error{"MessageBroker has been disposed"};

    std::shared_ptr<Notifier>& notifier = _notifiers[type];
    if (!notifier)
        notifier = std::make_shared<Notifier>();
    return Observable<const void*>{[notifier](auto handler) { return notifier->Subscribe(std::move(handler)); }};
}

void AbstractMessageBroker::Dispose()
{
    const std::scoped_lock guard{_lock};
    _isDisposed = true;
    _notifiers.clear();
}

std::shared_ptr<AbstractMessageBroker::Notifier> AbstractMessageBroker::Find(std::type_index type) const
{
    const auto found = _notifiers.find(type);
    return found != _notifiers.end() ? found->second : nullptr;
}

void MessageBrokerService::Deliver(std::span<const TypedMessage> asInterfaces, TypedMessage asItself)
{
    _messageBroker.Publish(asInterfaces, asItself);
}

Observable<const void*> MessageBrokerService::StreamOf(std::type_index type)
{
    return _messageBroker.Receive(type);
}
}
