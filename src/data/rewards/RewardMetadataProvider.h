#pragma once

#include "data/rewards/ValuablesMetadata.h"
#include "data/sheets/ISheetDataProvider.h"

#include <map>

namespace Vasker::Data
{
/// Finds the row that describes a reward's kind.
class IRewardMetadataProvider
{
public:
    virtual ~IRewardMetadataProvider() = default;

    /// Throws KeyNotFound for a kind that has no row.
    virtual SheetRow<ValuablesMetadata> GetMetadata(const IReward& reward) const = 0;

    /// Null for such a kind.
    virtual SheetRow<ValuablesMetadata> TryGetMetadata(const IReward& reward) const = 0;
};

class RewardMetadataProvider final : public IRewardMetadataProvider
{
public:
    /// Throws DuplicateKey when two rows describe one kind.
    explicit RewardMetadataProvider(const ISheetDataProvider<ValuablesMetadata>& sheetDataProvider);

    SheetRow<ValuablesMetadata> GetMetadata(const IReward& reward) const override;
    SheetRow<ValuablesMetadata> TryGetMetadata(const IReward& reward) const override;

private:
    std::map<ValuableKind, SheetRow<ValuablesMetadata>> _rows;
};
}
