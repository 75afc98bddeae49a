/*
 * Registers the "RVAds" sheet, read by rows, and maps its reward list and currency threshold.
 */
#include "data/rewards/RVAdsData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<RVAdsData> Registration{"Modules.GoogleSheets.RVAdsData",
                                              "Vasker.Data",
                                              {.SheetName = "RVAds", .Dimension = SpreadSheetDimensionEnum::ROWS}};
}

void RVAdsData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    // The threshold is required because its getter promises a value; the rewards are not.
    members.Add("ShopRVRewards", _shopRVRewards).AddRequired("MinAmountToHideRV", _minAmountToHideRV);
}
}
