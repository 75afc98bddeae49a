/*
 * Carries out the two ways in which a producer gives up an item. One plays the tap animation and
 * releases the item that already sits in the view; the other makes a copy per index, keeps it
 * hidden during the animation and then moves it to that index's point. Produce returns the item at
 * once, while a detached Release task does the rest and reports through onProduced. Interrupt
 * stops a task that is still running and brings the producer to its final look without the wait.
 */
#include "episode/producers/ProducerControllers.h"

#include "core/extensions/AnimatorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Waits.h"
#include "engine/di/Container.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace Vasker::Episode
{
namespace
{
constexpr std::string_view TapState = "Tap";
constexpr std::string_view ParticleState = "Particle";
constexpr int TapLayer = 0;
constexpr int ParticleLayer = 1;

/// World units a second, at a speed factor of 1.
constexpr float BaseSpeed = 4;

Task<> PlayTap(Ref<Animator> animator)
{
    // Without an animator there is nothing to wait for, and the release goes on at once.
    if (!animator)
        co_return;
    animator->Play(TapState, TapLayer);
    if (HasAnimation(*animator, ParticleState))
        animator->Play(ParticleState, ParticleLayer);
    // Waits for "Tap" alone. The particles may still be playing by then, which is why LeaveOpen
    // deals with them.
    co_await Delay(ClipDurationByAnimationName(*animator, TapState));
}

void SkipToEndOfTap(const Ref<Animator>& animator)
{
    if (animator)
        animator->Play(TapState, TapLayer, 1);
}

/// Freezes the producer as "Tap" leaves it. From then on its animator no longer has a hold on the item.
void LeaveOpen(const Ref<Animator>& animator)
{
    if (!animator)
        return;
    SkipToEndOfTap(animator);

    // Or the particles would hang in the air.
    if (animator->CurrentState(ParticleLayer).Name == ParticleState)
        animator->Play(ParticleState, ParticleLayer, 1);
    animator->SetEnabled(false);
}
}

Ref<SearchedItemView> ProducerControllerTap::Produce(int, OnProduced onProduced, bool immediately)
{
    // The view has a single item, so the index plays no part.
    const Ref<SearchedItemView> item = &_view.SearchedItemView();
    item->SetActive(true);
    _release = Release(std::move(onProduced), immediately).Detach();
    return item;
}

void ProducerControllerTap::Interrupt(int)
{
    if (!_release.IsRunning())
        return;
    // Stopped first, so that Release cannot resume after the producer has been left open.
    _release.Dispose();
    LeaveOpen(_view.Animator());
}

Task<> ProducerControllerTap::Release(OnProduced onProduced, bool immediately)
{
    if (!immediately)
        co_await PlayTap(_view.Animator());
    LeaveOpen(_view.Animator());
    onProduced(_view.SearchedItemView());
}

ProducerControllerMoveToPoint::ProducerControllerMoveToPoint(ProducerView& view, Container& container)
    : _view{view}, _container{container}
{
    // Kept in the space of the producer's parent, where the covers are created too. An index
    // passed to Produce must be below the number of points.
    for (const Ref<Node>& point : view.Points())
        _points.push_back(view.Transform().Parent()->InverseTransformPoint(point->Position()));
}

Ref<SearchedItemView> ProducerControllerMoveToPoint::Produce(int index, OnProduced onProduced, bool immediately)
{
    // Beside the producer, since under it the copy would be shaken by every later tap.
    Movement& movement = _movements[index];
    movement.Cover = _view.Transform().Parent()->CreateChild("Produced");
    // Hides the copy, although it is active itself, until Uncover.
    movement.Cover->SetActive(false);
    movement.Cover->SetSiblingIndex(_view.Transform().SiblingIndex() + 1);

    const Ref<SearchedItemView> copy = CreateCopy(*movement.Cover);
    movement.Copy = copy;
    // Copy and Callback are set before Release starts, since it reads both from the entry.
    movement.Callback = std::move(onProduced);
    movement.Running = Release(index, immediately).Detach();
    return copy;
}

void ProducerControllerMoveToPoint::Interrupt(int index)
{
    const auto found = _movements.find(index);
    if (found == _movements.end() || !found->second.Running.IsRunning())
        return;
    found->second.Running.Dispose();
    // The task may have been stopped during the tap animation, with the copy still hidden. The
    // copy is then reported from wherever it has got to.
    Uncover(index);
    CallBack(index);
}

Ref<SearchedItemView> ProducerControllerMoveToPoint::CreateCopy(Node& cover)
{
    const Ref<SearchedItemView> copy = _container.Instantiate(_view.SearchedItemView(), cover);
    copy->Transform().SetLocalScale(_view.RestingItemScale());
    copy->Transform().SetRotation(0);
    copy->Transform().SetPosition(_view.SearchedItemView().Transform().Position());

    SortingGroup& sorting = copy->SortingGroup();
    sorting.SetSortingLayer(_view.SortingGroup().SortingLayerName());
    sorting.SetSortingOrder(_view.SortingGroup().SortingOrder());
    sorting.SetEnabled(true);
    copy->SetActive(true);
    return copy;
}

Task<> ProducerControllerMoveToPoint::Release(int index, bool immediately)
{
    const Ref<SearchedItemView> copy = _movements.at(index).Copy;
    const Vector2 point = _points.at(index);
    if (immediately)
    {
        // A producer that is not empty yet looks as it did when the player left.
        SkipToEndOfTap(_view.Animator());
        copy->Transform().SetLocalPosition(point);
        Uncover(index);
    }
    else
    {
        co_await PlayTap(_view.Animator());
        Node& node = copy->Transform();
        // Taken again after the animation, which may have moved the view's item, so that the copy
        // appears exactly in its place.
        node.SetPosition(_view.SearchedItemView().Transform().Position());
        Uncover(index);

        const float distance = glm::distance(Vector2{node.Position()}, node.Parent()->TransformPoint(point));
        // A distance of 6 at a speed factor of 1.5 takes 6 / (1.5 * 4) = 1 second. A factor of
        // zero or less gives no duration at all.
        const Seconds duration{std::max(DivideOrZero(distance, _view.SpeedFactor() * BaseSpeed), 0.0f)};
        // Keeps the copy's own z, so its depth does not change on the way.
        co_await TweenLocalPosition(node, {point, node.LocalPosition().z}, duration);
    }
    CallBack(index);
}

void ProducerControllerMoveToPoint::Uncover(int index)
{
    _movements.at(index).Cover->SetActive(true);
    // Only the last index freezes the producer: with three points that is index 2, and before it
    // the animator stays on for further taps.
    if (index + 1 == std::ssize(_points))
        LeaveOpen(_view.Animator());
}

void ProducerControllerMoveToPoint::CallBack(int index)
{
    // Taken out first, since it may destroy this controller.
    Movement& movement = _movements.at(index);
    // A copy that is gone by now is not reported.
    if (movement.Copy)
        std::exchange(movement.Callback, nullptr)(*movement.Copy);
}

std::unique_ptr<IProducerController> ProducerControllerFactory::Create(ProducerView& view) const
{
    switch (view.ProducingType())
    {
    case ProducingType::AnimatorTap:
        return std::make_unique<ProducerControllerTap>(view);
    case ProducingType::MoveToPoint:
        return std::make_unique<ProducerControllerMoveToPoint>(view, _container);
    }
    // Reached only by a value outside the cases above, such as a bad number in the view's data.
    throw std::invalid_argument{fmt::format("Unsupported producing type: {}", static_cast<int>(view.ProducingType()))};
}
}
