/*
 * Declares two layers for swarms of reward particles. The factory instantiates a template under a
 * parent node and gives it a sprite; the service flies the result and removes it. The service
 * knows only the factory's interface, while the factory reaches the container and the assets.
 */
#pragma once

#include "assets/provider/IAssetsProvider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
namespace Addresses
{
// Passed to GetAsset as they stand, so each must match the name of a loaded template.
constexpr std::string_view RewardReceiveParticlesPrefab = "RewardPS";
constexpr std::string_view SpendValuablesParticlesPrefab = "RewardPS1";
}

// The member has the same name as its type, so the type is written in full to keep the two apart
// inside the struct.
struct RewardParticlesSetting
{
    /// What the template's first emitter throws out.
    Ref<Vasker::Engine::Sprite> Sprite;
};

/// A template that is not loaded is logged, and gives nothing.
class IEffectsRewardsParticlesFactory
{
public:
    virtual ~IEffectsRewardsParticlesFactory() = default;

    // The result may be null. Otherwise the caller must destroy the node, as the factory keeps no
    // reference to it.
    virtual Ref<Node> CreateReceiving(Node& parent, const RewardParticlesSetting& rewardParticlesSetting) = 0;
    virtual Ref<Node> CreateSpending(Node& parent, const RewardParticlesSetting& rewardParticlesSetting) = 0;
};

class EffectsRewardsParticlesFactory final : public IEffectsRewardsParticlesFactory
{
public:
    // Both are kept by reference and must outlive the factory.
    EffectsRewardsParticlesFactory(Container& container, IAssetsProvider& assets)
        : _container{container}, _assets{assets}
    {
    }

    Ref<Node> CreateReceiving(Node& parent, const RewardParticlesSetting& rewardParticlesSetting) override;
    Ref<Node> CreateSpending(Node& parent, const RewardParticlesSetting& rewardParticlesSetting) override;

private:
    Ref<Node> Create(std::string_view address, Node& parent, const RewardParticlesSetting& setting);

    Container& _container;
    IAssetsProvider& _assets;
};

/// Flies a swarm of `sprite` between two points of the world. The swarm goes when the task ends, however it ends.
class IEffectsRewardsParticlesService
{
public:
    virtual ~IEffectsRewardsParticlesService() = default;

    // `parent` holds the swarm during the flight and gives the space in which it moves.
    virtual Task<> PlayFlyReceive(Node& parent, Vector2 start, Vector2 destination, Ref<Sprite> sprite) = 0;
    virtual Task<> PlayFlySpend(Node& parent, Vector2 start, Vector2 destination, Ref<Sprite> sprite) = 0;
};

class EffectsRewardsParticlesService final : public IEffectsRewardsParticlesService
{
public:
    explicit EffectsRewardsParticlesService(IEffectsRewardsParticlesFactory& factory) : _factory{factory} {}

    Task<> PlayFlyReceive(Node& parent, Vector2 start, Vector2 destination, Ref<Sprite> sprite) override;
    Task<> PlayFlySpend(Node& parent, Vector2 start, Vector2 destination, Ref<Sprite> sprite) override;

private:
    IEffectsRewardsParticlesFactory& _factory;
};
}
