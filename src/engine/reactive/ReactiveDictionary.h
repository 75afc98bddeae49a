#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Engine
{
/// The read-only view of a map that can be watched, with its entries in the order they were added. It is cheap to
/// copy and keeps the last entries if it outlives its dictionary.
template <class Key, class Value>
class ReadOnlyReactiveDictionary
{
public:
    using Entry = std::pair<Key, Value>;

    const OrderedMap<Key, Value>& Entries() const { return _state->Entries; }
    ReadOnlyReactiveProperty<int> Count() const { return _state->Count; }

    /// Each new entry, once Count has told of it.
    Observable<Entry> Added() const { return _state->Added.AsObservable(); }

    /// Each entry that was set again, with its new value, also when that equals the old one.
    Observable<Entry> Replaced() const { return _state->Replaced.AsObservable(); }

protected:
    struct State
    {
        OrderedMap<Key, Value> Entries;
        ReactiveProperty<int> Count;
        Subject<Entry> Added;
        Subject<Entry> Replaced;
    };

    ReadOnlyReactiveDictionary() = default;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// A map that can be watched. Its owner keeps it and hands it out as a ReadOnlyReactiveDictionary.
template <class Key, class Value>
class ReactiveDictionary : public ReadOnlyReactiveDictionary<Key, Value>
{
public:
    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ~ReactiveDictionary() { Dispose(); }

    void Set(Key key, Value value)
    {
        const auto state = this->_state;
        const bool isNew = state->Entries.insert_or_assign(key, value).second;
        state->Count.Set(static_cast<int>(state->Entries.size()));
        (isNew ? state->Added : state->Replaced).OnNext({std::move(key), std::move(value)});
    }

    /// Only Count tells of it.
    void Clear()
    {
        this->_state->Entries.clear();
        this->_state->Count.Set(0);
    }

    void Dispose() noexcept
    {
        this->_state->Count.Dispose();
        this->_state->Added.Dispose();
        this->_state->Replaced.Dispose();
    }
};
}
