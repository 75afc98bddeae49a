#pragma once

#include "data/import/Cell.h"
#include "data/import/IGoogleSheetStrategy.h"

#include <any>

namespace Vasker::Data
{
class CellType;

/// A converter of single cells.
class IGoogleSheetsObjectConvertStrategy : public IGoogleSheetStrategy
{
public:
    /// A value of exactly that type, or nothing, which leaves the cell to the next converter.
    virtual std::any TryConvert(const CellType& type, const Cell& value) const = 0;
};
}
