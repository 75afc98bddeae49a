#pragma once

#include "data/Prelude.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"

namespace Vasker::Data
{
/// What a spreadsheet holds in one place: mostly a text, else a number, a flag or nothing.
using Cell = Json;

/// One row, by the lower-case keys of its columns.
using RowCells = OrderedMap<std::string, Cell>;

/// A text as it stands, without quotes. Empty for a cell that holds nothing.
std::string TextOf(const Cell& cell);
}
