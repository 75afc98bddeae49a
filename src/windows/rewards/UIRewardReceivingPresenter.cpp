/*
 * Shows the rewards one after another in a single view. Each pops up, shrinks away and gives place
 * to a swarm that flies from the same spot to its destination. Play awaits every step, so the next
 * reward appears only when the last swarm has gone.
 */
#include "windows/rewards/UIRewardReceivingPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "windows/rewards/MessageRewardReceiveAnimation.h"

namespace Vasker::Windows
{
namespace
{
// Swells to 1.2, settles at 1, rests, swells again and shrinks to 0. Four tweens of one beat and a
// rest of two make 6 * 0.167 s, about 1 s.
Tween Pop(Node& node)
{
    constexpr Seconds beat = 0.167s;
    const auto to = [&](float scale) { return TweenScale(node, Vector3{scale, scale, 0}, beat); };
    return Sequence(to(1.2f), to(1), Interval(2 * beat), to(1.2f), to(0));
}
}

UIRewardReceivingPresenter::UIRewardReceivingPresenter(IUIRewardReceivingView& view, RewardReceivingModel model,
                                                       const IEffectsReceiveRewardsParticlesDestination& destinations,
                                                       IEffectsRewardsParticlesService& particles,
                                                       IMessageBrokerService& broker,
                                                       const IRewardSpriteProvider& sprites)
    : _view{view}, _model{std::move(model)}, _destinations{destinations}, _particles{particles}, _broker{broker},
      _sprites{sprites}
{
}

// The resolver and the callback are taken by value and live as long as the task. The presenter
// does not, so its owner must keep it until the task ends.
Task<> UIRewardReceivingPresenter::Play(std::shared_ptr<const IDestinationPositionResolver> positionResolver,
                                        std::function<void(const RewardPtr&)> onEndAnimation)
{
    AmountableRewardsView& shown = _view.AmountableRewardsView();
    for (const RewardPtr& reward : _model.Rewards)
    {
        shown.Setup({reward}, false, false);
        // Hidden before the first tween, so that it doesn't show at full size. A reward that is
        // skipped below stays hidden too.
        shown.Transform().SetLocalScale(0);
        const Ref<Sprite> sprite = _sprites.GetRectSpriteIfExist(*reward);
        // A skipped reward gets no message and no call of onEndAnimation either.
        if (!sprite)
            continue;

        co_await Pop(shown.Transform());
        // Worked out after the pop, so it fits where the camera and the canvas are at take-off.
        const Vector2 destination = DestinationOf(*reward, positionResolver.get());
        _broker.Publish(MessageRewardReceiveAnimation::Create(reward));
        co_await _particles.PlayFlyReceive(_view.RectTransform().Transform(), shown.Transform().Position(), destination,
                                           sprite);
        if (onEndAnimation)
            onEndAnimation(reward);
    }
}

Vector2 UIRewardReceivingPresenter::DestinationOf(const IReward& reward,
                                                  const IDestinationPositionResolver* positionResolver) const
{
    // A null resolver and an empty answer both lead to the default.
    if (const auto chosen = positionResolver ? positionResolver->GetDestination(reward) : std::nullopt)
        return *chosen;

    const Ref<Canvas> canvas = _view.RectTransform().HostObject().Root().GetComponent<Canvas>();
    // An overlay canvas is drawn without a camera, so the view's own rectangle gives the point.
    // Any other mode, or a root node without a canvas, goes through the main camera.
    return canvas && canvas->Mode() == CanvasMode::Overlay
               ? _destinations.GetDestinationForRect(reward, _view.RectTransform())
               : _destinations.GetDestinationWorldPosition(reward);
}

std::unique_ptr<UIRewardReceivingPresenter> RewardReceivingPresenterFactory::Create(
    IUIRewardReceivingView& rewardReceivingView, RewardReceivingModel model)
{
    // Only the view and the model are passed; the container supplies the other four arguments.
    return _container.Create<UIRewardReceivingPresenter>(rewardReceivingView, std::move(model));
}
}
