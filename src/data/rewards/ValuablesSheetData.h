#pragma once

#include "data/rewards/Reward.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// The balances that a player starts with. Only the first row is used.
class ValuablesSheetData final : public SheetData
{
public:
    const RewardList& InitialAmounts() const { return _initialAmounts; }

    void DeclareMembers(JsonMembers& members) override;

private:
    RewardList _initialAmounts;
};
}
