#pragma once

#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
namespace Detail
{
template <class T>
struct PropertyState
{
    /// A value with its place in the property's history.
    struct Change
    {
        T Value;
        unsigned Number;
    };

    explicit PropertyState(T value) : Value{std::move(value)} {}

    T Value;
    unsigned ChangeCount = 0;
    Subject<Change> Changes;
};
}

/// The read-only view of a value that can be watched. A subscriber gets the current value at once, then every
/// change. It is cheap to copy and keeps the last value if it outlives its property.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T>
{
public:
    const T& Value() const { return _state->Value; }

    /// The later values only.
    Observable<T> Changes() const { return ChangesOf(_state); }

protected:
    using State = Detail::PropertyState<T>;
    using Handler = typename Observable<T>::Handler;

    explicit ReadOnlyReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>{[state](Handler handler) {
              // Subscribed before the first call, which may itself change the value.
              const auto shared = std::make_shared<Handler>(std::move(handler));
              const auto keepAlive = state;
              Subscription subscription = ChangesOf(state).Subscribe([shared](const T& value) { (*shared)(value); });
              (*shared)(T{keepAlive->Value});
              return subscription;
          }},
          _state{std::move(state)}
    {
    }

    std::shared_ptr<State> _state;

private:
    static Observable<T> ChangesOf(std::shared_ptr<State> state)
    {
        return Observable<T>{[state = std::move(state)](Handler handler) {
            return state->Changes.AsObservable().Subscribe(
                [&latest = state->ChangeCount, handler = std::move(handler)](const typename State::Change& change) {
                    // When an earlier subscriber has set a newer value, that one has already been delivered here.
                    if (change.Number == latest)
                        handler(change.Value);
                });
        }};
    }
};

/// A value that can be watched. Its owner keeps it and hands it out as a ReadOnlyReactiveProperty.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T>
{
public:
    ReactiveProperty() : ReactiveProperty{T{}} {}
    explicit ReactiveProperty(T value)
        : ReadOnlyReactiveProperty<T>{std::make_shared<Detail::PropertyState<T>>(std::move(value))}
    {
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { Dispose(); }

    /// Setting the value that it already has tells nobody.
    void Set(T value)
    {
        if constexpr (std::equality_comparable<T>)
        {
            if (value == this->Value())
                return;
        }
        SetAndForceNotify(std::move(value));
    }

    void SetAndForceNotify(T value)
    {
        const auto state = this->_state;
        state->Value = value;
        state->Changes.OnNext({std::move(value), ++state->ChangeCount});
    }

    void Dispose() noexcept { this->_state->Changes.Dispose(); }
};

/// A property that follows `source` until `scope` ends, and holds `initial` until the source has a value.
template <class T>
ReadOnlyReactiveProperty<T> ToProperty(const Observable<T>& source, CompositeDisposable& scope,
                                       std::type_identity_t<T> initial = {})
{
    const auto property = std::make_shared<ReactiveProperty<T>>(std::move(initial));
    source.Subscribe([property](const T& value) { property->Set(value); }).AddTo(scope);
    return *property;
}
}
