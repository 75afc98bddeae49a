/*
 * Declares the presenter that plays a list of rewards in a view, the model that carries the list,
 * and the factory that joins them with the services they need. A caller gets a presenter for its
 * view from the factory and then awaits Play. It must keep the presenter until that task has
 * ended.
 */
#pragma once

#include "windows/rewards/Destinations.h"
#include "windows/rewards/EffectsRewardsParticles.h"
#include "windows/rewards/RewardSpriteProvider.h"
#include "windows/rewards/UIWindowRewardReceiving.h"

namespace Vasker::Windows
{
struct RewardReceivingModel
{
    // Played in this order, entry by entry. Equal kinds are not merged here.
    RewardList Rewards;
};

/// Pops each reward up in turn and flies it off the screen. One without a picture is skipped.
class UIRewardReceivingPresenter
{
public:
    // The view and the services are kept by reference and must outlive the presenter, while the
    // model is its own.
    UIRewardReceivingPresenter(IUIRewardReceivingView& view, RewardReceivingModel model,
                               const IEffectsReceiveRewardsParticlesDestination& destinations,
                               IEffectsRewardsParticlesService& particles, IMessageBrokerService& broker,
                               const IRewardSpriteProvider& sprites);

    /// End the task before the view goes. `positionResolver` may be null.
    Task<> Play(std::shared_ptr<const IDestinationPositionResolver> positionResolver,
                std::function<void(const RewardPtr&)> onEndAnimation);

private:
    // The result is a world position, as the particles service expects. Play's shared pointer
    // keeps the resolver alive during the call.
    Vector2 DestinationOf(const IReward& reward, const IDestinationPositionResolver* positionResolver) const;

    IUIRewardReceivingView& _view;
    // Play only reads it, so a second call would show the same rewards again.
    RewardReceivingModel _model;
    const IEffectsReceiveRewardsParticlesDestination& _destinations;
    IEffectsRewardsParticlesService& _particles;
    IMessageBrokerService& _broker;
    const IRewardSpriteProvider& _sprites;
};

class IRewardReceivingPresenterFactory
{
public:
    virtual ~IRewardReceivingPresenterFactory() = default;

    // The caller owns the presenter but must keep the view alive for it.
    virtual std::unique_ptr<UIRewardReceivingPresenter> Create(IUIRewardReceivingView& rewardReceivingView,
                                                               RewardReceivingModel model) = 0;
};

class RewardReceivingPresenterFactory final : public IRewardReceivingPresenterFactory
{
public:
    explicit RewardReceivingPresenterFactory(Container& container) : _container{container} {}

    std::unique_ptr<UIRewardReceivingPresenter> Create(IUIRewardReceivingView& rewardReceivingView,
                                                       RewardReceivingModel model) override;

private:
    // Used at each Create, so it must outlive the factory.
    Container& _container;
};
}
