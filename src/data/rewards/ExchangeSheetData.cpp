/*
 * Registers the "Exchange" sheet and maps its rows to a price and what it buys.
 */
#include "data/rewards/ExchangeSheetData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<ExchangeSheetData> Registration{
    "Modules.GoogleSheets.ExchangeSheetData", "Vasker.Data", {.SheetName = "Exchange"}};
}

void ExchangePair::DeclareMembers(JsonMembers& members)
{
    members.Add("Spend", Spend).Add("Receive", Receive);
}

void ExchangeSheetData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    // Declares the pair's members directly among the row's own, not as a nested object.
    _exchange.DeclareMembers(members);
}
}
