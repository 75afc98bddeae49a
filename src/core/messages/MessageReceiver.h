#pragma once

#include "core/messages/MessageBroker.h"

namespace Vasker::Core
{
namespace Detail
{
template <class T>
class MessageHandler
{
protected:
    ~MessageHandler() = default;

    Subscription ListenTo(IMessageBrokerService& broker)
    {
        return broker.Receive<T>().Subscribe([this](const T& message) { OnReceive(message); });
    }

    virtual void OnReceive(const T& message) = 0;
};
}

/// Base of a service that overrides one `OnReceive(const T&)` per type. It listens from its container's
/// initialisation to its disposal.
template <Message... Messages>
class MessageReceiver : public virtual IContainerInitializable,
                        public virtual IDisposable,
                        protected Detail::MessageHandler<Messages>...
{
public:
    void Initialize() override { (Detail::MessageHandler<Messages>::ListenTo(Broker).AddTo(Disposable), ...); }
    void Dispose() override { Disposable.Dispose(); }

protected:
    explicit MessageReceiver(IMessageBrokerService& broker) : Broker{broker} {}

    IMessageBrokerService& Broker;

    /// Also the scope for whatever else the receiver starts.
    CompositeDisposable Disposable;
};
}
