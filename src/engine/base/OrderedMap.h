#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace Vasker::Engine
{
/// A map with the interface of the standard ones that lists its entries in the order their keys were first added.
/// Values never move, so a reference to one stays good until its own entry is removed.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;

    OrderedMap(const OrderedMap& other) : _entries{other._entries}
    {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
            _index.emplace(entry->first, entry);
    }

    OrderedMap& operator=(OrderedMap other) noexcept
    {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    auto find(const Key& key)
    {
        const auto found = _index.find(key);
        return found != _index.end() ? found->second : end();
    }

    auto find(const Key& key) const
    {
        const auto found = _index.find(key);
        return found != _index.end() ? found->second : end();
    }

    /// Throws std::out_of_range for a key that is absent.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// The key's entry, and whether it is new. Only a new value is constructed from `args`.
    template <class... Args>
    auto try_emplace(const Key& key, Args&&... args)
    {
        if (const auto existing = find(key); existing != end())
            return std::pair{existing, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return std::pair{added, true};
    }

    /// A key that is present keeps its place.
    auto insert_or_assign(const Key& key, Value value)
    {
        const auto result = try_emplace(key, std::move(value));
        if (!result.second)
            result.first->second = std::move(value);
        return result;
    }

    std::size_t erase(const Key& key)
    {
        const auto removed = _index.extract(key);
        if (removed)
            _entries.erase(removed.mapped());
        return removed ? 1 : 0;
    }

    void clear()
    {
        _index.clear();
        _entries.clear();
    }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> _index;
};
}
