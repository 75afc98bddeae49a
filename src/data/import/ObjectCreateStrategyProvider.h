#pragma once

#include "data/import/AttributeList.h"
#include "data/import/Cell.h"
#include "data/import/IGoogleSheetObjectCreateStrategy.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace Vasker::Data
{
class IObjectConvertStrategyProvider;

/// Makes objects with the strategies that their attributes name. A type keeps the first strategy that it is given,
/// whether by its class or by a member.
class ObjectCreateStrategyProvider
{
public:
    using Strategy = IGoogleSheetObjectCreateStrategy<>;

    explicit ObjectCreateStrategyProvider(const IObjectConvertStrategyProvider& converters) : _converters{converters} {}

    /// By T's ObjectCreateStrategyAttribute. Null when it has none or the strategy fails.
    template <class T>
    std::shared_ptr<T> TryCreate(const RowCells& values)
    {
        return Created<T>(CreateForClass(typeid(T), AttributeList::Of<T>(), values));
    }

    /// The same for a member, by the FromSpreadSheetAttribute among its attributes. T's own don't count then.
    template <class T>
    std::shared_ptr<T> TryCreate(const AttributeList& member, const RowCells& values)
    {
        return Created<T>(CreateForMember(typeid(T), member, values));
    }

    const Strategy& GetOrCreate(const std::type_info& type, const std::function<std::shared_ptr<Strategy>()>& factory);

private:
    template <class T>
    static std::shared_ptr<T> Created(const std::any& result)
    {
        return result.has_value() ? std::any_cast<std::shared_ptr<T>>(result) : nullptr;
    }

    std::any CreateForClass(const std::type_info& type, const AttributeList& attributes, const RowCells& values);
    std::any CreateForMember(const std::type_info& type, const AttributeList& attributes, const RowCells& values);

    const IObjectConvertStrategyProvider& _converters;
    std::unordered_map<std::type_index, std::shared_ptr<Strategy>> _strategies;
};
}
