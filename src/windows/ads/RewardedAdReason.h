/*
 * Ties the place where a video is offered to the rewards it pays. The factory functions choose a
 * constructor by what the caller has: nothing, one booster or a list. The constructor settles the
 * reason text, and Id later joins it to the placement.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
/// Where a video is shown. The names are the placements that the publisher's SDK is given.
enum class RewardedAdContextOrvane
{
    // PlacementOf sends these names as they are spelled, so renaming an enumerator changes the
    // placement.
    level_reward,
    currency_multiplier,
    power_up,
    daily_reward,
    retry,
    revive
};

std::string PlacementOf(RewardedAdContextOrvane contextOrvane);

/// Why a video is shown, and what it earns.
class IRewardedAdReason
{
public:
    virtual ~IRewardedAdReason() = default;

    virtual RewardedAdContextOrvane ContextOrvane() const = 0;
    virtual const RewardList& Rewards() const = 0;
    bool HasReward() const { return !Rewards().empty(); }

    /// Such as "power_up_Hint".
    virtual std::string Id() const = 0;
};

class RewardedAdReason final : public IRewardedAdReason
{
public:
    // The reason stays empty, so the Id for revive is "revive_".
    explicit RewardedAdReason(RewardedAdContextOrvane contextOrvane) : _contextOrvane{contextOrvane} {}

    /// `reward` may be null.
    explicit RewardedAdReason(const RewardPtr& reward,
                              RewardedAdContextOrvane contextOrvane = RewardedAdContextOrvane::level_reward);
    RewardedAdReason(RewardedAdContextOrvane contextOrvane, RewardList rewards);

    RewardedAdContextOrvane ContextOrvane() const override { return _contextOrvane; }
    const RewardList& Rewards() const override { return _rewards; }
    // A list shown at level_reward gives "level_reward_complex_reward", whatever the list holds.
    std::string Id() const override { return PlacementOf(_contextOrvane) + "_" + _reason; }

private:
    RewardedAdContextOrvane _contextOrvane;
    RewardList _rewards;
    std::string _reason;
};

namespace RewardedAdReasonFactory
{
inline RewardedAdReason Create(RewardedAdContextOrvane contextOrvane)
{
    return RewardedAdReason{contextOrvane};
}

// A null booster gives the same result as the overload without one.
inline RewardedAdReason Create(RewardedAdContextOrvane contextOrvane, std::shared_ptr<const RewardBooster> booster)
{
    return RewardedAdReason{std::move(booster), contextOrvane};
}

/// Of any class of reward.
template <std::derived_from<IReward> T>
RewardedAdReason Create(RewardedAdContextOrvane contextOrvane, const std::vector<std::shared_ptr<const T>>& rewards)
{
    // Copies the pointers into a list of the base type. An empty vector still gets the reason
    // "complex_reward", though HasReward is then false.
    return {contextOrvane, RewardList(rewards.begin(), rewards.end())};
}
}
}
