/*
 * Declares the members of a starting-balance row and registers its sheet.
 */
#include "data/rewards/ValuablesSheetData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<ValuablesSheetData> Registration{
    "Modules.GoogleSheets.ValuablesSheetData",
    "Vasker.Data",
    {.SheetName = "Valuables", .Dimension = SpreadSheetDimensionEnum::ROWS}};
}

void ValuablesSheetData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    // RewardReceiver seeds from this list, so an empty one seeds nothing.
    members.Add("initialAmounts", _initialAmounts);
}
}
