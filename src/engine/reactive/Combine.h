/*
 * Builds streams that join several others. Each one wraps a function that makes its own shared
 * handler or state when run, then subscribes to the sources through a pipeline. The subscribed
 * handlers hold that state together, so it lasts as long as any of them, and separate runs don't
 * mix their values.
 */
#pragma once

#include "engine/reactive/Observable.h"

#include <algorithm>

namespace Vasker::Engine
{
/// The values of all the streams, as they come.
template <class T, class... Others>
Observable<T> Merge(const Observable<T>& first, const Others&... others)
{
    return Observable<T>{[sources = std::vector<Observable<T>>{first, others...}](auto handler) {
        // One handler serves all the sources, so whatever it holds is shared between them instead
        // of copied for each.
        const auto next = std::make_shared<decltype(handler)>(std::move(handler));
        return Detail::Pipeline::Start([&, sources](const auto& pipeline) {
            for (const Observable<T>& source : sources)
                pipeline->Add(source.Subscribe([next](const T& value) { (*next)(value); }));
        });
    }};
}

/// `combine` of the latest value of each, whenever either has a new one and both have had one.
template <class A, class B, class Combine>
auto CombineLatest(const Observable<A>& first, const Observable<B>& second, Combine combine)
{
    using Result = std::remove_cvref_t<std::invoke_result_t<Combine, const A&, const B&>>;
    struct State
    {
        void Publish() const
        {
            // If the first stream gives 1 and 2 before the second gives 10, the only result so far
            // is from 2 and 10; the 1 is dropped.
            if (First && Second)
                Next(Result{Function(*First, *Second)});
        }

        Combine Function;
        typename Observable<Result>::Handler Next;
        std::optional<A> First;
        std::optional<B> Second;
    };

    return Observable<Result>{[first, second, combine](auto next) {
        const auto state = std::make_shared<State>(State{combine, std::move(next)});
        return Detail::Pipeline::Start([&](const auto& pipeline) {
            pipeline->Add(first.Subscribe([state](const A& value) {
                state->First = value;
                state->Publish();
            }));
            // Subscribed after the first, so if both deliver a value at once on being subscribed
            // to, a single result comes out, from here.
            pipeline->Add(second.Subscribe([state](const B& value) {
                state->Second = value;
                state->Publish();
            }));
        });
    }};
}

/// The latest value of each, whenever one has a new one and all have had one. No streams give one empty list.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources)
{
    struct State
    {
        void Publish() const
        {
            // True for an empty list as well, which the case without sources relies on.
            if (!std::ranges::all_of(Latest, &std::optional<T>::has_value))
                return;
            std::vector<T> values;
            // Copies the values, because the stored ones are needed again for the next list.
            for (const std::optional<T>& value : Latest)
                values.push_back(*value);
            Next(values);
        }

        typename Observable<std::vector<T>>::Handler Next;
        std::vector<std::optional<T>> Latest;
    };

    return Observable<std::vector<T>>{[sources = std::move(sources)](auto next) {
        // One empty slot for each source exists before the first subscription, so a value that
        // arrives at once has its place.
        const auto state =
            std::make_shared<State>(State{std::move(next), std::vector<std::optional<T>>(sources.size())});
        return Detail::Pipeline::Start([&, sources](const auto& pipeline) {
            for (std::size_t index = 0; index < sources.size(); ++index)
            {
                // The index is captured by value and ties a stream to its slot. The result follows
                // the order of the sources, whichever speaks first: 3 from the third and then 1
                // and 2 from the others give 1, 2, 3.
                pipeline->Add(sources[index].Subscribe([state, index](const T& value) {
                    state->Latest[index] = value;
                    state->Publish();
                }));
            }
            // Without sources no handler would ever run, so the empty list is sent from here.
            if (sources.empty())
                state->Publish();
        });
    }};
}
}
