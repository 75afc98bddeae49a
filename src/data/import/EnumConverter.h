#pragma once

#include "data/import/IGoogleSheetsObjectConvertStrategy.h"

namespace Vasker::Data
{
/// Reads a member's name in its exact case, or its number; several with commas between them are combined as flags.
/// Throws ArgumentError unless that gives a member, since a table's file can hold no other value.
class EnumConverter final : public IGoogleSheetsObjectConvertStrategy
{
public:
    int Priority() const override { return 1; }
    std::any TryConvert(const CellType& type, const Cell& value) const override;
};
}
