#pragma once

#include "engine/base/Subscription.h"

#include <concepts>

namespace Vasker::Engine
{
/// The value of a stream whose elements only say that something happened.
struct Unit
{
    bool operator==(const Unit&) const = default;
};

/// The read-only view of a stream. It is cheap to copy and may outlive its source, which then just stays silent.
template <class T = Unit>
class Observable
{
public:
    using Handler = std::function<void(const T&)>;

    explicit Observable(std::function<Subscription(Handler)> subscribe) : _subscribe{std::move(subscribe)} {}

    /// `handler` takes the value, or nothing.
    template <class Callable>
    Subscription Subscribe(Callable handler) const
    {
        if constexpr (std::invocable<Callable&, const T&>)
            return _subscribe(std::move(handler));
        else
            return _subscribe([handler = std::move(handler)](const T&) mutable { handler(); });
    }

private:
    std::function<Subscription(Handler)> _subscribe;
};
}
