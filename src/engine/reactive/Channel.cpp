/*
 * Keeps an ordered list of listeners that may change while a value is being delivered. Ending a
 * listener only marks and counts it; the entry is erased later by a sweep, which never runs inside
 * a delivery, so positions in the list stay valid there.
 */
#include "engine/reactive/Channel.h"

#include "engine/base/LiveCounts.h"
#include "engine/base/ScopeExit.h"

#include <utility>

namespace Vasker::Engine::Detail
{
class Channel::Listener final : public IActivity
{
public:
    Listener(std::weak_ptr<Channel> channel, Handler handler) : Call{std::move(handler)}, _channel{std::move(channel)}
    {
        ++Live.Subscriptions;
    }

    void Stop() noexcept override
    {
        // The flag drops first, so a repeated or nested Stop does nothing and each listener is
        // counted as ended once.
        if (!std::exchange(_isRunning, false))
            return;
        --Live.Subscriptions;
        if (const auto channel = _channel.lock())
            channel->OnEnded(*this);
    }

    bool IsRunning() const override { return _isRunning; }

    Handler Call;

private:
    std::weak_ptr<Channel> _channel;
    bool _isRunning = true;
};

Subscription Channel::Add(Handler handler)
{
    if (_isClosed)
        return {};
    return Subscription{_listeners.emplace_back(std::make_shared<Listener>(weak_from_this(), std::move(handler)))};
}

void Channel::Deliver(const void* value)
{
    if (_listeners.empty())
        return;

    // Declared before the scope guard, hence released after it: the sweep still has a channel to
    // work on.
    const auto keepAlive = shared_from_this();
    ++_deliveryDepth;
    const ScopeExit leave{[this] {
        if (--_deliveryDepth == 0 && _endedCount > 0)
            Sweep();
    }};

    // The count is fixed up front to pass over newcomers. Indexes are used because adding a
    // listener may move the list's storage.
    for (std::size_t index = 0, count = _listeners.size(); index < count; ++index)
    {
        if (Listener& listener = *_listeners[index]; listener.IsRunning())
            listener.Call(value);
    }
}

void Channel::Close() noexcept
{
    _isClosed = true;
    // Goes over a copy, as Stop may sweep entries out of the list.
    for (const auto& listener : std::vector{_listeners})
        listener->Stop();
}

void Channel::OnEnded(Listener& listener) noexcept
{
    ++_endedCount;
    // A handler may be running, so it keeps its captures until the delivery is over.
    if (_deliveryDepth > 0)
        return;

    const Handler released = std::exchange(listener.Call, nullptr);
    // Of four listeners, the third to end triggers the sweep.
    if (2 * _endedCount > _listeners.size())
        Sweep();
}

void Channel::Sweep() noexcept
{
    // Captures go last: their destructors may come back to this channel.
    std::vector<Handler> released;
    for (const auto& listener : _listeners)
    {
        if (!listener->IsRunning() && listener->Call)
            released.push_back(std::exchange(listener->Call, nullptr));
    }
    std::erase_if(_listeners, [](const auto& listener) { return !listener->IsRunning(); });
    _endedCount = 0;
}
}
