#pragma once

#include "core/messages/Message.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/SynchronizedSubject.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <typeindex>

namespace Vasker::Core
{
/// A message as one of its types.
struct TypedMessage
{
    std::type_index Type;
    const void* Address;
};

/// Carries every event from one feature to the others.
class IMessageBrokerService
{
public:
    virtual ~IMessageBrokerService() = default;

    /// Delivers at once: first to the subscribers of each interface of T, then to those of T. A subscriber's failure
    /// ends the delivery and reaches the caller.
    template <Message T>
    void Publish(const T& message)
    {
        Deliver(AsInterfaces(message, typename T::MessageInterfaces{}), {typeid(T), &message});
    }

    /// What is published from the moment of subscribing.
    template <Message T>
    Observable<T> Receive()
    {
        return Observable<T>{[stream = StreamOf(typeid(T))](typename Observable<T>::Handler handler) {
            return stream.Subscribe(
                [handler = std::move(handler)](const void* message) { handler(*static_cast<const T*>(message)); });
        }};
    }

protected:
    virtual void Deliver(std::span<const TypedMessage> asInterfaces, TypedMessage asItself) = 0;
    virtual Observable<const void*> StreamOf(std::type_index type) = 0;

private:
    template <class T, class... Interfaces>
    static auto AsInterfaces(const T& message, InterfaceList<Interfaces...>)
    {
        return std::array{TypedMessage{typeid(Interfaces), static_cast<const Interfaces*>(&message)}...};
    }
};

/// The broker proper. Any thread may publish, and a subscriber may use the broker from inside a delivery.
class AbstractMessageBroker final : public IDisposable
{
public:
    void Publish(std::span<const TypedMessage> asInterfaces, TypedMessage asItself);

    /// Throws once it is disposed.
    Observable<const void*> Receive(std::type_index type);

    /// From then on nothing is delivered.
    void Dispose() override;

private:
    /// The subscribers of one type, who hear one message at a time.
    using Notifier = SynchronizedSubject<const void*>;

    std::optional<Notifier> Find(std::type_index type) const;

    std::recursive_mutex _lock;
    std::map<std::type_index, Notifier> _notifiers;
    bool _isDisposed = false;
};
}
