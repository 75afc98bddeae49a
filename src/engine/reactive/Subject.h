#pragma once

#include "engine/reactive/Channel.h"
#include "engine/reactive/Observable.h"

namespace Vasker::Engine
{
/// The source of a stream. Its owner keeps it and hands out AsObservable. Its end is the end of its subscriptions.
template <class T = Unit>
class Subject
{
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Dispose(); }

    /// Delivers at once, in subscription order. A subscriber's failure ends the delivery and reaches the caller.
    void OnNext(const T& value) { _channel->Deliver(&value); }

    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }

    Observable<T> AsObservable() const
    {
        return Observable<T>{[channel = _channel](typename Observable<T>::Handler handler) {
            return channel->Add(
                [handler = std::move(handler)](const void* value) { handler(*static_cast<const T*>(value)); });
        }};
    }

    bool HasObservers() const { return _channel->HasListeners(); }
    void Dispose() noexcept { _channel->Close(); }

private:
    std::shared_ptr<Detail::Channel> _channel = std::make_shared<Detail::Channel>();
};
}
