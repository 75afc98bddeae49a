#pragma once

#include "data/import/IGoogleSheetsObjectConvertStrategy.h"

namespace Vasker::Data
{
/// Reads the cell's text as JSON, by the rules of a table's file.
class BaseJsonConverter final : public IGoogleSheetsObjectConvertStrategy
{
public:
    int Priority() const override { return 0; }
    std::any TryConvert(const CellType& type, const Cell& value) const override;
};
}
