#pragma once

#include "core/messages/Message.h"
#include "data/rewards/Reward.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// The price has been paid and the rewards have been granted.
struct MessageSuccessPurchase final : IMessage
{
    RewardList Rewards;
};
}
