/*
 * Declares the members of rows that pay rewards and registers the sheet of in-game rewards. Each
 * DeclareMembers calls its base first, so a store row has the common members, the rewards and its
 * own.
 */
#include "data/rewards/RewardableSheetData.h"

#include "data/sheets/RegisteredSheet.h"

namespace Vasker::Data
{
namespace
{
const RegisteredSheet<InGameRewardsSheetData> Registration{
    "Modules.GoogleSheets.InGameRewardsSheetData", "Vasker.Data", {.SheetName = "InGameRewards"}};
}

void RewardableSheetData::DeclareMembers(JsonMembers& members)
{
    SheetData::DeclareMembers(members);
    members.Add("rewards", _rewards);
}

void IAPSheetData::DeclareMembers(JsonMembers& members)
{
    RewardableSheetData::DeclareMembers(members);
    members.Add("ProductId", _productId)
        .Add("IOSProductId", _iosProductId)
        .Add("IOSPrice", _iosPrice)
        .Add("AndroidPrice", _androidPrice);
}
}
