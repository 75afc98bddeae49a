#pragma once

#include "data/Prelude.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Vasker::Data
{
template <class T>
class IGoogleSheetObjectCreateStrategy;

enum class SpreadSheetDimensionEnum
{
    COLUMNS = 0,
    ROWS = 1
};

/// Where in a spreadsheet an import finds a table. Loading pays no heed to it.
struct SpreadSheetAttribute
{
    std::string Range() const { return SheetName + "!" + From + ":" + To; }
    bool HasObjectCreateStrategy() const { return ObjectCreateStrategyType != nullptr; }

    /// A new one. Throws when it names none, or a class that is no registered create strategy.
    std::shared_ptr<IGoogleSheetObjectCreateStrategy<void>> CreateStrategy() const;

    std::string SheetName;
    std::string From = "A1";
    std::string To = "Z1000";
    std::string Profile;
    SpreadSheetDimensionEnum Dimension = SpreadSheetDimensionEnum::COLUMNS;

    /// The class with which an import makes the rows; null for its usual way.
    const std::type_info* ObjectCreateStrategyType = nullptr;
};

/// The same for one member, which an import fills from a range of its own.
struct FromSpreadSheetAttribute : SpreadSheetAttribute
{
    FromSpreadSheetAttribute(std::string sheetName, std::string from, std::string to,
                             SpreadSheetDimensionEnum dimension = SpreadSheetDimensionEnum::COLUMNS)
        : SpreadSheetAttribute{std::move(sheetName), std::move(from), std::move(to), {}, dimension}
    {
    }
};

struct SheetRangeAttribute
{
    std::string SpreadSheetRange;
    const std::type_info* DataType = nullptr;
    std::string Profile;
};
}
