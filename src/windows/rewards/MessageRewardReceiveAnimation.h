/*
 * Tells message subscribers which reward is taking off, under a fixed placement.
 */
#pragma once

#include "core/messages/MessagePlacement.h"
#include "data/rewards/Reward.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// A presented reward takes off.
class MessageRewardReceiveAnimation final : public IMessagePlacement
{
public:
    static MessageRewardReceiveAnimation Create(RewardPtr reward)
    {
        return MessageRewardReceiveAnimation{std::move(reward)};
    }

    std::string_view Placement() const override { return Placements::Common::RewardEffect; }

    // The pointer is const, so a message can be copied but not assigned to. Its copies share the
    // same reward.
    const RewardPtr Reward;

private:
    explicit MessageRewardReceiveAnimation(RewardPtr reward) : Reward{std::move(reward)} {}
};
}
