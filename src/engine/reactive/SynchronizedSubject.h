#pragma once

#include "engine/reactive/Subject.h"

#include <memory>
#include <mutex>

namespace Vasker::Engine
{
/// A subject that any thread may use. Deliveries come one at a time, and subscribing or unsubscribing waits for the one
/// that is under way, except on the thread that delivers: that one may do either, or deliver again, from inside it.
///
/// Copies are the same subject. A subscription may outlive all of them.
template <class T = Unit>
class SynchronizedSubject
{
public:
    void OnNext(const T& value) const
    {
        const std::scoped_lock guard{_shared->Lock};
        _shared->Stream.OnNext(value);
    }

    void OnNext() const
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }

    Observable<T> AsObservable() const
    {
        return Observable<T>{[shared = _shared](typename Observable<T>::Handler handler) {
            const std::scoped_lock guard{shared->Lock};
            auto subscription =
                std::make_shared<Subscription>(shared->Stream.AsObservable().Subscribe(std::move(handler)));
            return Subscription::OnDispose([shared, subscription] {
                const std::scoped_lock ending{shared->Lock};
                subscription->Dispose();
            });
        }};
    }

private:
    struct Shared
    {
        std::recursive_mutex Lock;
        Subject<T> Stream;
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};
}
