/*
 * Leads an item from being tapped to lying in its goal. A tap asks the model to be found;
 * ShowOnceFound waits for that and for the producer to be done, and FlyToGoal then runs the
 * animation and reports its end. Objects are pooled: Spawn calls BindModel, which resets the
 * state, and whatever depends on the model is kept in _binding until Unbind.
 */
#include "episode/items/SearchedItemViewModel.h"

#include "engine/reactive/Combine.h"
#include "engine/reactive/FirstValue.h"
#include "episode/goals/IGoalProvider.h"
#include "episode/items/FoundItemAnimator.h"
#include "episode/start/SceneCancellationTokenProvider.h"

namespace Vasker::Episode
{
namespace
{
const SortingLayerData InFlight{"HUD", 100};
}

SearchedItemViewModel::SearchedItemViewModel(ISearchedItemPool& pool, IGoalProvider& goals,
                                             IFoundItemAnimator& animator,
                                             const ISceneCancellationTokenProvider& sceneToken)
    : _pool{pool}, _goals{goals}, _animator{animator}, _sceneToken{sceneToken}
{
}

void SearchedItemViewModel::HandleUserInteraction()
{
    // There is no model after Unbind, and a tap is then ignored.
    if (_model)
        _model->Find();
}

void SearchedItemViewModel::SetIntermediateFlyPoint(Vector3 point)
{
    // Holds the item back from its goal until the animator has reached this point and calls
    // LeaveIntermediatePoint. Set it before the flight starts, as FlyToGoal passes it on then.
    _intermediateFlyPoint = point;
    _isReadyToFlyToGoal.Set(false);
}

void SearchedItemViewModel::ShowAsFound()
{
    FlyToGoal().AddTo(_binding);
}

void SearchedItemViewModel::ShowAsFoundImmediately()
{
    _isDeactivated.Set(true);
    _isFindingAnimationCompleted.Set(true);
}

void SearchedItemViewModel::BindModel(std::shared_ptr<ISearchedItemModel> model)
{
    _model = std::move(model);
    // The reset comes before any subscription. A completed animation left from the last item would
    // otherwise make a newly found one count as done before it has flown.
    _isDeactivated.Set(false);
    _isMarked.Set(false);
    _isProducedOrSingleByDefault.Set(true);
    _isReadyToFlyToGoal.Set(true);
    _isFindingAnimationCompleted.Set(false);
    _sorting.Set(std::nullopt);
    _intermediateFlyPoint.reset();

    // An item found in an earlier session is hidden at once, without a flight.
    if (_model->IsSearchedItemFound().Value())
        ShowAsFoundImmediately();
    else
        ShowOnceFound().AddTo(_binding);

    _model->IsMarked().DelayFrame(1).Subscribe([this](bool isMarked) { _isMarked.Set(isMarked); }).AddTo(_binding);
    // Found but still flying gives true and false, so false; it turns true when the flight ends.
    CombineLatest(_model->IsSearchedItemFound(), _isFindingAnimationCompleted, std::logical_and{})
        .Subscribe([this](bool isDone) { _isFoundAndAnimCompleted.Set(isDone); })
        .AddTo(_binding);
}

void SearchedItemViewModel::Unbind()
{
    // Ends the waiting tasks first, because they use _model.
    _binding.Clear();
    _model.reset();
}

Task<> SearchedItemViewModel::ShowOnceFound()
{
    co_await FirstValue(_model->IsSearchedItemFound().Where(std::identity{}));
    // A produced item can be found while it is still coming out, so its flight waits. A single
    // item passes at once, as BindModel has set this to true.
    co_await FirstValue(_isProducedOrSingleByDefault.Where(std::identity{}));
    OnFound();
}

void SearchedItemViewModel::OnFound()
{
    // The hint's circle goes first, or it would be measured as a part of the item.
    _isMarked.Set(false);
    ShowAsFound();
}

Task<> SearchedItemViewModel::FlyToGoal()
{
    // Through the binder this raises the view to the given layer and turns off its collider, so it
    // takes no more taps.
    _sorting.Set(InFlight);
    // Without a goal's view there is nowhere to fly to, so the item is just hidden.
    if (const Ref<IGoalViewItem> goal = _goals.TryGetViewByItemId(ID()))
    {
        // Cancellation is swallowed here so that the lines below still mark the animation as
        // completed.
        co_await SuppressCancellation(_animator.Fly(_model, goal->BGRectTransform(), _sceneToken.Token(),
                                                    _intermediateFlyPoint, [this] { LeaveIntermediatePoint(); }));
    }
    else
        _isDeactivated.Set(true);

    // Needed for flights that end before the callback, such as one without a view.
    _intermediateFlyPoint.reset();
    _isFindingAnimationCompleted.Set(true);
}

void SearchedItemViewModel::LeaveIntermediatePoint()
{
    _intermediateFlyPoint.reset();
    _isReadyToFlyToGoal.Set(true);
}

std::shared_ptr<SearchedItemViewModel> SearchedItemViewModel::Factory::Create(ISearchedItemPool& pool) const
{
    return std::make_shared<SearchedItemViewModel>(pool, _goals, _animator, _sceneToken);
}

std::shared_ptr<SearchedItemViewModel> SearchedItemViewModel::Pool::Spawn(std::shared_ptr<ISearchedItemModel> model)
{
    // The factory is asked only for a new object; new or used, BindModel gives it its starting
    // state.
    const auto viewModel = _viewModels.Take([this] { return _factory.Create(*this); });
    viewModel->BindModel(std::move(model));
    return viewModel;
}
}
