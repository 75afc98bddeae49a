/*
 * Runs the lesson on one booster: unlocks it, makes it free, shows its reward with the text, lifts
 * its button and waits for the press. The scope guard and the subscriptions take the temporary
 * changes back when Execute ends, whether by the press, a cancellation or an error.
 */
#include "tutorials/lessons/BoosterLessons.h"

#include "core/extensions/RectTransformExtensions.h"
#include "data/rewards/Reward.h"
#include "data/views/AmountableRewardsView.h"
#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/Canvas.h"
#include "tutorials/lessons/LessonSteps.h"
#include "tutorials/overlay/ButtonExtensions.h"

namespace Vasker::Tutorials
{
namespace
{
// Fractions of the button's rectangle: on a button of 100 by 100, the point lies 80 along each
// axis.
constexpr Vector2 HandPoint{0.8f, 0.8f};
}

EpisodeTutorialBooster::EpisodeTutorialBooster(SharedTutorialData data, SharedEpisodeModel episodeModel,
                                               ITutorialViewRootController& overlay,
                                               const IBoosterViewModelsProvider& buttons,
                                               const IUserDataProvider<BoostersUnlockedUserModel>& unlocks)
    : EpisodeTutorialBase{std::move(data), std::move(episodeModel)}, _overlay{overlay}, _buttons{buttons},
      _unlocks{unlocks}
{
}

Task<> EpisodeTutorialBooster::Execute(CancellationToken token)
{
    // Nothing below takes this back, so a lesson broken off halfway still leaves the booster
    // unlocked.
    _unlocks.Data()->TryUnlock(BoosterType());
    const std::shared_ptr<BoosterViewModel> viewModel = _buttons.GetViewModel(BoosterType());
    const Ref<IBoosterView> button = _buttons.GetView(BoosterType());
    // The end of the lesson switches this view off, so the search has to include inactive objects
    // to find it the next time.
    const auto reward =
        _overlay.RootCanvas().HostObject().GetComponentInChildren<AmountableRewardsView>(Inactive::Include);

    // Set up before the offer begins, so that a failure in any later step still ends it. The
    // lambda refers to locals declared above it, which therefore outlive it.
    const ScopeExit endOffer{[&] {
        reward->HostObject().SetActive(false);
        viewModel->SetFree(false);
    }};
    viewModel->SetFree(true);

    const Subscription picture = ShowOn(_overlay, [this, reward] {
        _overlay.ShowDarken(false);
        _overlay.ShowDescriptionBelowRect(TutorialData->DefaultText(), *reward->Transform().Rectangle());
    });
    reward->Setup({std::make_shared<RewardBooster>(viewModel->Amount().Value(), BoosterType())}, false, false);
    reward->HostObject().SetActive(true);

    // Locals are destroyed in reverse order: the button comes down first, then the hand and the
    // picture go, and the free offer ends last.
    const Subscription hand = PointAtOnceLaidOut(button->HostObject().Rectangle()).Detach();
    const Subscription lifted = Lift(button->HostObject());
    co_await WaitForClickAsync(button->Button(), token);
}

Task<> EpisodeTutorialBooster::PointAtOnceLaidOut(Ref<RectTransform> button)
{
    // Gives the layout a frame to settle, as the hand's place is worked out from the button's
    // rectangle. The lambda computes it on each call, so it uses the button's present position.
    co_await NextFrame();
    co_await KeepDrawing([this, button] {
        _overlay.ShowHandAt(WorldPositionForNormalizedPointInRect(*button, HandPoint), HandAngle, HandAnimation::Tap);
    });
}
}
