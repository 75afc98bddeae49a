/*
 * Makes a particle node from a template, gives its emitter the reward's sprite and moves the node
 * from one world point to another. The service's two methods share Fly and differ only in the
 * template and in the pause after landing. A null node from the factory goes straight into Fly,
 * which deals with it.
 */
#include "windows/rewards/EffectsRewardsParticles.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Tweens.h"
#include "engine/base/ScopeExit.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"

namespace Vasker::Windows
{
namespace
{
constexpr Seconds FlightDuration = 1s;
constexpr Seconds SpendEndDelay = 0.1s;

Task<> Fly(Ref<Node> particles, Vector2 start, Vector2 destination, Seconds endDelay)
{
    // The factory gives null when the template is not loaded. The task then ends at once, without
    // waiting out the flight.
    if (!particles)
        co_return;
    const ScopeExit destroy{[&particles] {
        // This also runs when the task is ended in mid-flight. The node may have gone with its
        // parent by then, so it is tested again.
        if (particles)
            particles->Destroy();
    }};

    // In the parent's space, because a canvas moves through the world with a camera that is still gliding.
    particles->SetPosition(start);
    // The end point is converted once, at take-off, and stays fixed relative to the parent from
    // then on.
    const Vector3 end{particles->Parent()->InverseTransformPoint(destination), 0};
    co_await Sequence(TweenLocalPosition(*particles, end, FlightDuration), Interval(endDelay));
}
}

Ref<Node> EffectsRewardsParticlesFactory::CreateReceiving(Node& parent,
                                                          const RewardParticlesSetting& rewardParticlesSetting)
{
    return Create(Addresses::RewardReceiveParticlesPrefab, parent, rewardParticlesSetting);
}

Ref<Node> EffectsRewardsParticlesFactory::CreateSpending(Node& parent,
                                                         const RewardParticlesSetting& rewardParticlesSetting)
{
    return Create(Addresses::SpendValuablesParticlesPrefab, parent, rewardParticlesSetting);
}

Ref<Node> EffectsRewardsParticlesFactory::Create(std::string_view address, Node& parent,
                                                 const RewardParticlesSetting& setting)
{
    const Ref<Template> prefab = _assets.GetAsset<Template>(address);
    if (!prefab)
        return nullptr;

    const Ref<Node> particles = _container.Instantiate(prefab->Root(), parent);
    // The emitter may sit on a node that is switched off in the template, which a plain search
    // would miss. It gets its sprite before that node is activated, so it starts with the right
    // picture.
    const Ref<ParticleEmitter> emitter = particles->GetComponentInChildren<ParticleEmitter>(Inactive::Include);
    emitter->SetSprite(setting.Sprite);
    emitter->HostObject().SetActive(true);
    return particles;
}

Task<> EffectsRewardsParticlesService::PlayFlyReceive(Node& parent, Vector2 start, Vector2 destination,
                                                      Ref<Sprite> sprite)
{
    return Fly(_factory.CreateReceiving(parent, {std::move(sprite)}), start, destination, 0s);
}

Task<> EffectsRewardsParticlesService::PlayFlySpend(Node& parent, Vector2 start, Vector2 destination,
                                                    Ref<Sprite> sprite)
{
    return Fly(_factory.CreateSpending(parent, {std::move(sprite)}), start, destination, SpendEndDelay);
}
}
