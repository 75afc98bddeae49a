#pragma once

#include "data/import/IGoogleSheetsObjectConvertStrategy.h"

namespace Vasker::Data
{
/// Takes a text as the ID of a reference, and a JSON list of texts as the IDs of several. Logs a list that is wrong.
class SheetDataReferenceStrategy final : public IGoogleSheetsObjectConvertStrategy
{
public:
    int Priority() const override { return -1; }
    std::any TryConvert(const CellType& type, const Cell& value) const override;
};
}
