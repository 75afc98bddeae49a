/*
 * Indexes the metadata rows by kind once, in the constructor, and answers lookups from that map.
 * Rows and requests both get their key from GetRewardEnumType, so a reward's amount plays no part.
 */
#include "data/rewards/RewardMetadataProvider.h"

#include "core/errors/Errors.h"
#include "data/rewards/RewardExtensions.h"

#include <fmt/core.h>

namespace Vasker::Data
{
RewardMetadataProvider::RewardMetadataProvider(const ISheetDataProvider<ValuablesMetadata>& sheetDataProvider)
{
    for (const auto& [id, row] : sheetDataProvider.SheetData())
    {
        const ValuableKind kind = GetRewardEnumType(*row->Reward());
        // A failed emplace keeps the earlier row, so the result has to be checked to notice the
        // second one.
        if (!_rows.emplace(kind, row).second)
            throw DuplicateKey{fmt::format("Two rows of ValuablesMetadata describe '{}'.", KindName(kind))};
    }
}

SheetRow<ValuablesMetadata> RewardMetadataProvider::GetMetadata(const IReward& reward) const
{
    if (SheetRow<ValuablesMetadata> row = TryGetMetadata(reward))
        return row;
    throw KeyNotFound{fmt::format("Metadata not found for reward type '{0}'.", KindName(GetRewardEnumType(reward)))};
}

SheetRow<ValuablesMetadata> RewardMetadataProvider::TryGetMetadata(const IReward& reward) const
{
    // GetRewardEnumType throws for a class it doesn't know, so null means only that a known kind
    // has no row.
    const auto found = _rows.find(GetRewardEnumType(reward));
    return found != _rows.end() ? found->second : nullptr;
}
}
