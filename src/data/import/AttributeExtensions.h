#pragma once

#include "data/import/AttributeList.h"

#include <functional>

namespace Vasker::Data
{
inline namespace AttributeExtensions
{
/// What `selector` takes from T's first TAttribute, or the default of that value when T has none.
template <class TAttribute, class T, std::invocable<const TAttribute&> Selector>
auto GetAttributeValue(Selector selector)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<Selector, const TAttribute&>>;
    const AttributeList attributes = AttributeList::Of<T>();
    const auto* attribute = attributes.First<TAttribute>();
    return attribute ? Value(std::invoke(selector, *attribute)) : Value{};
}

template <class TAttribute, class T>
bool HasAttribute()
{
    return AttributeList::Of<T>().template First<TAttribute>() != nullptr;
}
}
}
