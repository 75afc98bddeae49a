#pragma once

#include "data/rewards/Reward.h"
#include "data/sheets/SheetData.h"

namespace Vasker::Data
{
/// How one kind of reward is described to the player.
class ValuablesMetadata final : public SheetData
{
public:
    /// Only its kind matters. Never null in a row that was read.
    const RewardPtr& Reward() const { return _reward; }
    const std::string& Description() const { return _description; }

    void DeclareMembers(JsonMembers& members) override;

private:
    RewardPtr _reward;
    std::string _description;
};
}
