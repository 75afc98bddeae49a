#pragma once

#include "engine/async/Promise.h"

namespace Vasker::Engine::Detail
{
/// A place in a ring. Leaving costs nothing and happens by itself on destruction.
class Link
{
public:
    Link() = default;

    /// Waits are only moved before they are awaited, so the new one starts alone too.
    Link(Link&&) noexcept {}
    ~Link() { Unlink(); }

    bool IsAlone() const { return _next == this; }
    Link& Next() const { return *_next; }

    void LinkBefore(Link& other)
    {
        Unlink();
        _next = &other;
        _previous = std::exchange(other._previous, this);
        _previous->_next = this;
    }

    void Unlink()
    {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    Link* _previous = this;
    Link* _next = this;
};

/// Base of the awaiters that stand in a queue. They live in their coroutine's frame, so a wait allocates nothing and
/// leaves its queue when its task is ended.
class Waiter : public Link
{
public:
    void Wake()
    {
        Unlink();
        _promise->Resume();
    }

protected:
    /// `queue` is the ring's own link, which stands between its last waiter and its first.
    void Enqueue(Link& queue, PromiseBase& promise)
    {
        _promise = &promise;
        LinkBefore(queue);
    }

private:
    PromiseBase* _promise = nullptr;
};
}
