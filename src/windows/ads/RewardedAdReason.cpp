/*
 * Turns a reward and a context into the text that identifies a rewarded video: the placement is
 * the enumerator's own name, and the reason names what the video pays.
 */
#include "windows/ads/RewardedAdReason.h"

#include "data/rewards/RewardExtensions.h"
#include "engine/base/EnumNames.h"

namespace Vasker::Windows
{
std::string PlacementOf(RewardedAdContextOrvane contextOrvane)
{
    return std::string{NameOf(contextOrvane)};
}

RewardedAdReason::RewardedAdReason(const RewardPtr& reward, RewardedAdContextOrvane contextOrvane)
    : _contextOrvane{contextOrvane}
{
    // A null reward leaves the list and the reason empty, so HasReward is false and Id ends in a
    // bare underscore, as in "retry_".
    if (!reward)
        return;
    _rewards = {reward};
    _reason = KindName(GetRewardEnumType(*reward));
}

RewardedAdReason::RewardedAdReason(RewardedAdContextOrvane contextOrvane, RewardList rewards)
    : _contextOrvane{contextOrvane}, _rewards{std::move(rewards)}, _reason{"complex_reward"}
{
}
}
