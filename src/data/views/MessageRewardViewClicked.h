#pragma once

#include "core/messages/Message.h"
#include "data/rewards/Reward.h"
#include "engine/scene/RectTransform.h"

namespace Vasker::Data
{
/// How a reward is being presented.
enum class RewardDisplayType
{
    SingleWithAmount = 0,
    SingleWithDescription = 1,
    Bundle = 2
};

struct MessageRewardViewClicked final : IMessage
{
    /// The slot's one reward; empty if it has none.
    RewardList Rewards;

    /// That of the slot's icon, for placing a tooltip.
    Ref<Vasker::Engine::RectTransform> RectTransform;
    Data::RewardDisplayType RewardDisplayType = Data::RewardDisplayType::SingleWithAmount;
};
}
