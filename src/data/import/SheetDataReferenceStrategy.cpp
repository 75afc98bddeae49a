/*
 * Turns a cell into a reference member by way of JSON: it fills the untyped reference, writes that
 * out and lets the cell's type read it back. The row type is known only to CellType, and both
 * forms share the same JSON members.
 */
#include "data/import/SheetDataReferenceStrategy.h"

#include "data/import/CellType.h"
#include "engine/base/Log.h"

namespace Vasker::Data
{
namespace
{
const auto Registration = ImportStrategyType::For<SheetDataReferenceStrategy>(
    "Vasker.GoogleSheets.SheetDataReferenceStrategy", "Vasker.Data");

std::any ReferenceIn(const Cell& value, const CellType& type)
{
    const auto* id = value.As<std::string>();
    if (!id)
        return {};
    SheetDataReference<> reference;
    reference.Setup(*id);
    // A cell "sword" becomes {"ID": "sword"} before the type reads it.
    return type.TryRead(ToJson(reference));
}

std::any ReferencesIn(const Cell& value, const CellType& type)
{
    try
    {
        SheetDataReferences<> references;
        references.Setup(FromJson<std::vector<std::string>>(Json::Parse(TextOf(value))));
        return type.TryRead(ToJson(references));
    }
    catch (const JsonError& error)
    {
        // A malformed list costs only this cell: nothing is returned, and the next converter gets
        // its turn.
        Log::Error("The cell '{}' is no list of IDs for {}. {}", TextOf(value), type.Name(), error.what());
        return {};
    }
}
}

std::any SheetDataReferenceStrategy::TryConvert(const CellType& type, const Cell& value) const
{
    if (type.Kind() == CellKind::Reference)
        return ReferenceIn(value, type);
    if (type.Kind() == CellKind::References)
        return ReferencesIn(value, type);
    return {};
}
}
