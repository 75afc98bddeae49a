#pragma once

#include "engine/base/Subscription.h"

namespace Vasker::Engine::Detail
{
/// The list of listeners under every subject and property, with the type of the value erased.
///
/// During a delivery anything may happen: a listener that is added misses that delivery, one that is ended hears
/// nothing more, and the channel's owner may be destroyed.
class Channel : public std::enable_shared_from_this<Channel>
{
public:
    using Handler = std::function<void(const void*)>;

    Subscription Add(Handler handler);

    /// Calls the listeners in the order they were added. A failure ends the delivery and reaches the caller.
    void Deliver(const void* value);

    /// Ends every listener, and any that is added later.
    void Close() noexcept;

    bool HasListeners() const { return _listeners.size() > _endedCount; }

private:
    class Listener;

    void OnEnded(Listener& listener) noexcept;
    void Sweep() noexcept;

    std::vector<std::shared_ptr<Listener>> _listeners;
    std::size_t _endedCount = 0;
    int _deliveryDepth = 0;
    bool _isClosed = false;
};
}
