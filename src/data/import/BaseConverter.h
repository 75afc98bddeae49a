#pragma once

#include "data/import/IGoogleSheetsObjectConvertStrategy.h"

namespace Vasker::Data
{
/// The last resort: changes texts, numbers and flags into one another, and reads what people write but JSON does not
/// allow, such as TRUE, +5, 007 or a text without quotes.
class BaseConverter final : public IGoogleSheetsObjectConvertStrategy
{
public:
    int Priority() const override { return 2; }
    std::any TryConvert(const CellType& type, const Cell& value) const override;
};
}
