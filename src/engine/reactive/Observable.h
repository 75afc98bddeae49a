#pragma once

#include "engine/base/Subscription.h"
#include "engine/reactive/Pipeline.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Vasker::Engine
{
/// The value of a stream whose elements only say that something happened.
struct Unit
{
    bool operator==(const Unit&) const = default;
};

/// The read-only view of a stream. It is cheap to copy and may outlive its source, which then just stays silent.
///
/// The operators give further views and start nothing. Each subscription to one counts and remembers for itself:
///
///     _model->IsFound().Changes().Where(std::identity{}).Take(1).Subscribe([this] { OnFound(); }).AddTo(_scope);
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

    template <std::predicate<const T&> Predicate>
    Observable Where(Predicate passes) const
    {
        return Through<T>([passes = std::move(passes)](const T& value, const Handler& next) {
            if (std::invoke(passes, value))
                next(value);
        });
    }

    template <std::invocable<const T&> Map>
    auto Select(Map map) const
    {
        using Result = std::remove_cvref_t<std::invoke_result_t<Map, const T&>>;
        return Through<Result>(
            [map = std::move(map)](const T& value, const auto& next) { next(std::invoke(map, value)); });
    }

    /// Only that something happened, so that streams of different values can be merged.
    Observable<Unit> AsUnit() const
    {
        return Select([](const T&) { return Unit{}; });
    }

    Observable Skip(int count) const
    {
        return Through<T>([count](const T& value, const Handler& next) mutable {
            if (count > 0)
                --count;
            else
                next(value);
        });
    }

    /// Drops a value that equals the one before it.
    Observable DistinctUntilChanged() const
    {
        return Through<T>([last = std::optional<T>{}](const T& value, const Handler& next) mutable {
            if (last && *last == value)
                return;
            last = value;
            next(value);
        });
    }

    /// The subscription is over after that many values.
    Observable Take(int count) const
    {
        return ThroughPipeline([count](const T& value, const Handler& next, const SharedPipeline& pipeline) mutable {
            if (count <= 0)
                return pipeline->Stop();
            // Stops after the delivery, also one that fails.
            const Subscription stop = --count == 0 ? Subscription{pipeline} : Subscription{};
            next(value);
        });
    }

    /// Delivers `first` on subscribing, and only then subscribes to this stream.
    Observable StartWith(T first) const
    {
        return Observable{[source = *this, first = std::move(first)](Handler next) {
            // Copied, because the delivery may destroy this view.
            const Observable rest = source;
            next(T{first});
            return rest.Subscribe(std::move(next));
        }};
    }

    /// Each value that many frames later, among the frame's waits.
    Observable DelayFrame(int frames) const
    {
        return ThroughPipeline([frames](const T& value, const Handler& next, const SharedPipeline& pipeline) {
            pipeline->AddDelay(frames, [next, value] { next(value); });
        });
    }

    /// The last value of a burst, at the end of the frame that makes `frames` whole ones without a newer value.
    Observable ThrottleFrame(int frames) const
    {
        return ThroughPipeline([frames](const T& value, const Handler& next, const SharedPipeline& pipeline) {
            pipeline->RestartCountdown(frames, [next, value] { next(value); });
        });
    }

    /// Gathers the values and hands them over whenever `closer` has one, unless there are none.
    template <class Any>
    Observable<std::vector<T>> Buffer(Observable<Any> closer) const
    {
        return Observable<std::vector<T>>{[source = *this, closer = std::move(closer)](auto next) {
            return Detail::Pipeline::Start([&, closer](const SharedPipeline& pipeline) {
                const auto gathered = std::make_shared<std::vector<T>>();
                pipeline->Add(source.Subscribe([gathered](const T& value) { gathered->push_back(value); }));
                pipeline->Add(closer.Subscribe([gathered, next = std::move(next)] {
                    if (!gathered->empty())
                        next(std::exchange(*gathered, {}));
                }));
            });
        }};
    }

private:
    using SharedPipeline = std::shared_ptr<Detail::Pipeline>;

    /// Each subscription gets its own copy of `step`, which is called with each value and the subscriber.
    template <class Result, class Step>
    Observable<Result> Through(Step step) const
    {
        return Observable<Result>{[source = *this, step](typename Observable<Result>::Handler next) {
            return source.Subscribe(
                [step = step, next = std::move(next)](const T& value) mutable { step(value, next); });
        }};
    }

    /// The same for a step that ends the subscription or delivers later. Copies of `next` are the same subscriber.
    template <class Step>
    Observable ThroughPipeline(Step step) const
    {
        return Observable{[source = *this, step](Handler handler) {
            const Handler next = [shared = std::make_shared<Handler>(std::move(handler))](const T& value) {
                (*shared)(value);
            };
            return Detail::Pipeline::Start([&](const SharedPipeline& pipeline) {
                pipeline->Add(source.Subscribe(
                    [step = step, next, pipeline](const T& value) mutable { step(value, next, pipeline); }));
            });
        }};
    }

    std::function<Subscription(Handler)> _subscribe;
};
}
