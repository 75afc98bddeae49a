/*
 * Runs the episode lessons that point at one thing on the field: an item, a producer, or an item
 * released from it. Each Execute picks its target, returns at once if nothing is left to do, and
 * then holds the camera, draws the darkening, hand and bubble around the target, and polls the
 * model until the player has acted. Locks and pictures belong to local subscriptions, so
 * completion, failure and cancellation all undo them.
 */
#include "tutorials/lessons/FocusLessons.h"

#include "data/progress/EpisodeUserModel.h"
#include "engine/async/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorials/lessons/LessonSteps.h"
#include "tutorials/service/TutorialMessages.h"

#include <fmt/format.h>

namespace Vasker::Tutorials
{
namespace
{
/// Half-way between the closest and the furthest.
constexpr float CameraSize = 0.5f;
constexpr float HoleScale = 1;

/// For the first find to be seen flying to its goal.
constexpr Seconds FlightTime = 1s;

/// For an item to come out of its producer, and for the camera to follow.
constexpr Seconds ReleaseTime = 1s;
constexpr Seconds FollowTime = 0.25s;

// Returns a copy, so the result stays valid when `models` is a temporary. `what` ends the error's
// sentence: "producer" gives "A lesson is due in an episode that has no producer".
auto FirstOf(const auto& models, std::string_view what)
{
    if (models.empty())
        throw std::logic_error{fmt::format("A lesson is due in an episode that has no {}", what)};
    return models.front();
}

bool IsFound(const ISearchedItemModel& item)
{
    return item.IsSearchedItemFound().Value();
}

/// One that is still inside its producer could not be tapped, so a lesson on it would never end.
bool IsWaitingOnTheField(const ISearchedItemModel& item)
{
    // Null for an item of another kind, which counts as lying on the field from the start.
    const auto* inProducer = dynamic_cast<const SearchedItemModelInProducer*>(&item);
    return !IsFound(item) && (!inProducer || inProducer->IsProduced());
}
}

EpisodeTutorialFocus::EpisodeTutorialFocus(SharedTutorialData data, SharedEpisodeModel episodeModel,
                                           ITutorialViewRootController& overlay, ICameraFocusService& focus,
                                           ICameraMoveAndZoomLocker& cameraLocker, const IEpisodeItemLocator& locator,
                                           Ref<HudFacade> hud)
    : EpisodeTutorialBase{std::move(data), std::move(episodeModel)}, _overlay{overlay}, _focus{focus},
      _cameraLocker{cameraLocker}, _locator{locator}, _hud{std::move(hud)}
{
}

Subscription EpisodeTutorialFocus::HoldCamera() const
{
    // The lesson itself is the reason, so it must outlive the subscription, which removes the lock
    // by the same reference.
    return LockCamera(_cameraLocker, *this);
}

Task<> EpisodeTutorialFocus::MoveCameraTo(const IMarkableModel& target, Seconds duration,
                                          const CancellationToken& token) const
{
    return _focus.MoveAndZoomToPosition(_locator.GetTapPointFor(target), CameraSize, duration, token);
}

// `target` is captured by reference and used again at each redraw, so the caller must keep it
// alive until `scope` ends.
void EpisodeTutorialFocus::PointAt(const IMarkableModel& target, CompositeDisposable& scope) const
{
    // Near the map's edge the hole may lie over a button, whose window could not be closed under the darkening.
    _hud->CanvasGroup->SetBlocksRaycasts(false);
    scope.Add(Subscription::OnDispose([this] { _hud->CanvasGroup->SetBlocksRaycasts(true); }));

    scope.Add(ShowOn(_overlay, [this, &target] {
        // Again for a window of another shape, which might leave the target out of sight.
        MoveCameraTo(target, 0s, {}).Result();
        // Taken after the camera has moved, so that hole and hand share one point in the new view.
        const Vector2 position = _locator.GetTapPointFor(target);
        _overlay.ShowDarkenWithMask(position, HoleScale);
        _overlay.ShowHandAt(position, HandAngle, HandAnimation::Tap);
        _overlay.ShowDescriptionAboveRect(TutorialData->DefaultText(), _overlay.MaskRectTransform(), 0, BubbleMargin);
    }));
}

Task<> EpisodeTutorialFocus::PointAtUntil(const IMarkableModel& target, std::function<bool()> isDone,
                                          CancellationToken token) const
{
    // Destroyed when the wait ends or throws, which takes the picture down and lets the HUD block
    // raycasts again.
    CompositeDisposable pointing;
    PointAt(target, pointing);
    co_await WaitUntil(std::move(isDone), token);
}

std::shared_ptr<ProducerModel> EpisodeTutorialFocus::FirstProducer() const
{
    return FirstOf(EpisodeModel->EpisodeUserModel().EpisodeItemsUserModel()->ProducerModels(), "producer");
}

Task<> EpisodeTutorialFirstItem::Execute(CancellationToken token)
{
    const auto item = FirstOf(EpisodeModel->ItemModelsIncludingInProducers(), "item");
    if (!IsWaitingOnTheField(*item))
        co_return;

    const Subscription cameraLock = HoldCamera();
    CompositeDisposable pointing;
    PointAt(*item, pointing);
    co_await WaitUntil([item] { return IsFound(*item); }, token);
    // Sent only once the wait has seen the item found; a cancelled wait leaves the method before
    // this line.
    _events.Complete(TutorialGameplayPassedMessage{TutorialType::FirstSingleItem, EpisodeModel});
    // Ends the picture before the flight, while the camera stays locked until the method returns.
    pointing.Dispose();
    co_await Delay(FlightTime, token);
}

Task<> EpisodeTutorialProducer::Execute(CancellationToken token)
{
    const std::shared_ptr<ProducerModel> producer = FirstProducer();
    if (producer->AllItemsProduced())
        co_return;

    const Subscription cameraLock = HoldCamera();
    co_await PointAtUntil(*producer, [producer] { return producer->AllItemsProduced(); }, token);
}

Task<> EpisodeTutorialProducerItem::Execute(CancellationToken token)
{
    const auto item = FirstOf(FirstProducer()->ItemsInside(), "item in its first producer");
    // The producer's list can hold items already released. If the first is not out yet, or is
    // found already, there is nothing to show.
    if (!IsWaitingOnTheField(*item))
        co_return;

    const Subscription cameraLock = HoldCamera();
    {
        // Held for 1 s of release and 0.25 s of camera travel. The block ends it before the lesson
        // waits for the player's tap.
        const Subscription touchLock = LockTouch(_touchLocker);
        co_await Delay(ReleaseTime, token);
        co_await MoveCameraTo(*item, FollowTime, token);
    }
    co_await PointAtUntil(*item, [item] { return IsFound(*item); }, token);
}
}
