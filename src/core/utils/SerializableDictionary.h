#pragma once

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Vasker::Core
{
/// A map as a component's field, which a template gives as two lists:
///
///     <BoosterPoints keys="Hint;Magnet" values="Boosters/Hint;Boosters/Magnet"/>
///
/// The first of two equal keys counts, and what one list has more than the other is ignored. Asking for the map
/// builds it anew whenever its size is not the number of keys, so add or remove entries through one reference.
template <class Key, class Value>
class SerializableDictionary
{
public:
    const OrderedMap<Key, Value>& Dictionary() const { return Built(); }
    OrderedMap<Key, Value>& Dictionary() { return Built(); }

    /// Whoever asks for the fields may read or write them. So the lists take over the entries, and the map is built
    /// from them anew when it is next needed.
    void DeclareFields(FieldList& fields)
    {
        if (_dictionary)
            MoveToLists();
        fields.Add("keys", _keys).Add("values", _values);
    }

private:
    OrderedMap<Key, Value>& Built() const
    {
        if (_dictionary && _dictionary->size() == _keys.size())
            return *_dictionary;

        _dictionary.emplace();
        for (std::size_t index = 0; index < std::min(_keys.size(), _values.size()); ++index)
            _dictionary->try_emplace(_keys[index], _values[index]);
        return *_dictionary;
    }

    void MoveToLists()
    {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *_dictionary)
        {
            _keys.push_back(key);
            _values.push_back(value);
        }
        _dictionary.reset();
    }

    std::vector<Key> _keys;
    std::vector<Value> _values;
    mutable std::optional<OrderedMap<Key, Value>> _dictionary;
};
}
