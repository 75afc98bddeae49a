#pragma once

#include "data/rewards/Reward.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "windows/Prelude.h"

// Where a presented reward flies to.
namespace Vasker::Windows
{
class IDestinationPositionResolver
{
public:
    virtual ~IDestinationPositionResolver() = default;

    /// A point in the world. Absent leaves the choice to the default.
    virtual std::optional<Vector2> GetDestination(const IReward& reward) const = 0;
};

class DestinationPositionResolverBase : public IDestinationPositionResolver
{
public:
    explicit DestinationPositionResolverBase(Vector2 position) : _position{position} {}

    std::optional<Vector2> GetDestination(const IReward&) const override { return _position; }

private:
    Vector2 _position;
};

/// The default: the middle of the screen's upper edge for a currency, and of its lower edge for anything else.
class IEffectsReceiveRewardsParticlesDestination
{
public:
    virtual ~IEffectsReceiveRewardsParticlesDestination() = default;

    /// As the main camera sees it.
    virtual Vector2 GetDestinationWorldPosition(const IReward& reward) const = 0;

    /// In the world of an overlay canvas, where `parentRect` fills the screen.
    virtual Vector2 GetDestinationForRect(const IReward& reward, const RectTransform& parentRect) const = 0;
};

class EffectsReceiveRewardsParticlesDestination final : public IEffectsReceiveRewardsParticlesDestination
{
public:
    explicit EffectsReceiveRewardsParticlesDestination(SceneManager& scenes) : _scenes{scenes} {}

    Vector2 GetDestinationWorldPosition(const IReward& reward) const override;
    Vector2 GetDestinationForRect(const IReward& reward, const RectTransform& parentRect) const override;

private:
    SceneManager& _scenes;
};
}
