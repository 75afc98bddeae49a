/*
 * Keeps one create strategy per type and runs it on a row's cells, wrapped as typed values that
 * convert through the shared converters. Class and member requests differ only in the attribute
 * that names the strategy; both meet in GetOrCreate.
 */
#include "data/import/ObjectCreateStrategyProvider.h"

#include "data/import/ObjectCreateStrategyAttribute.h"
#include "data/import/SpreadSheetValues.h"
#include "data/sheets/SpreadSheetAttribute.h"

namespace Vasker::Data
{
const ObjectCreateStrategyProvider::Strategy& ObjectCreateStrategyProvider::GetOrCreate(
    const std::type_info& type, const std::function<std::shared_ptr<Strategy>()>& factory)
{
    // Adds an empty slot for a new type. If the factory throws, the slot stays null and the next
    // call tries again.
    std::shared_ptr<Strategy>& strategy = _strategies[type];
    if (!strategy)
        strategy = factory();
    if (!strategy)
        throw ArgumentError{"factory", "No strategy was made for " + TypeName(type) + "."};
    return *strategy;
}

std::any ObjectCreateStrategyProvider::CreateForClass(const std::type_info& type, const AttributeList& attributes,
                                                      const RowCells& values)
{
    const auto* attribute = attributes.First<ObjectCreateStrategyAttribute>();
    if (!attribute)
        return {};
    // The factory runs only for a type without a strategy, and within this call, so capturing the
    // pointer is enough. A strategy written for another class gives nothing here.
    const Strategy& strategy = GetOrCreate(type, [attribute] { return attribute->CreateStrategy(); });
    return strategy.TryCreate(type, SpreadSheetValues{values, _converters});
}

std::any ObjectCreateStrategyProvider::CreateForMember(const std::type_info& type, const AttributeList& attributes,
                                                       const RowCells& values)
{
    const auto* attribute = attributes.First<FromSpreadSheetAttribute>();
    if (!attribute || !attribute->HasObjectCreateStrategy())
        return {};
    const Strategy& strategy = GetOrCreate(type, [attribute] { return attribute->CreateStrategy(); });
    return strategy.TryCreate(type, SpreadSheetValues{values, _converters});
}
}
