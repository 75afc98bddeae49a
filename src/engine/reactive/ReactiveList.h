#pragma once

#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
/// A growing list that tells of each new item. Its owner keeps it and hands it out as a const reference.
template <class T>
class ReactiveList
{
public:
    /// Good until the next Add.
    const std::vector<T>& Items() const { return _items; }
    Observable<T> Added() const { return _added.AsObservable(); }

    void Add(T item)
    {
        _items.push_back(item);
        _added.OnNext(item);
    }

    void Dispose() noexcept { _added.Dispose(); }

private:
    std::vector<T> _items;
    Subject<T> _added;
};
}
