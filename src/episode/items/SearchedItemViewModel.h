#pragma once

#include "data/progress/SearchedItemUserModel.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/di/Lifecycle.h"
#include "episode/items/ViewModelPool.h"

namespace Vasker::Episode
{
class IFoundItemAnimator;
class IGoalProvider;
class ISceneCancellationTokenProvider;
class SearchedItemViewModel;

struct SortingLayerData
{
    std::string SortingLayerName;
    int SortingOrder = 0;

    bool operator==(const SortingLayerData&) const = default;
};

class ISearchedItemPool
{
public:
    virtual ~ISearchedItemPool() = default;

    /// A view-model that is bound to `model`.
    virtual std::shared_ptr<SearchedItemViewModel> Spawn(std::shared_ptr<ISearchedItemModel> model) = 0;
    virtual void Despawn(SearchedItemViewModel& viewModel) = 0;
};

/// How one item looks on screen, which lags behind its saved state: once found, it waits for its producer to let go of
/// it, flies to its goal, and only then counts as done.
class SearchedItemViewModel
{
public:
    class Factory;
    class Pool;

    SearchedItemViewModel(ISearchedItemPool& pool, IGoalProvider& goals, IFoundItemAnimator& animator,
                          const ISceneCancellationTokenProvider& sceneToken);

    /// Null while it waits in the pool.
    const std::shared_ptr<ISearchedItemModel>& Model() const { return _model; }
    const std::string& ID() const { return _model->ID(); }

    ReadOnlyReactiveProperty<bool> IsDeactivated() const { return _isDeactivated; }

    /// Follows the model's mark a frame late.
    ReadOnlyReactiveProperty<bool> IsMarked() const { return _isMarked; }

    /// False while a producer is still giving it up.
    ReadOnlyReactiveProperty<bool> IsProducedOrSingleByDefault() const { return _isProducedOrSingleByDefault; }

    /// False from SetIntermediateFlyPoint until it has reached that point.
    ReadOnlyReactiveProperty<bool> IsReadyToFlyToGoal() const { return _isReadyToFlyToGoal; }
    ReadOnlyReactiveProperty<bool> IsFoundAndAnimCompleted() const { return _isFoundAndAnimCompleted; }

    /// Absent until it leaves its place in the field.
    ReadOnlyReactiveProperty<std::optional<Episode::SortingLayerData>> SortingLayerData() const { return _sorting; }

    void HandleUserInteraction();

    /// Makes the coming flight hop to that point of the world first.
    void SetIntermediateFlyPoint(Vector3 point);
    void SetIsProducingFinished(bool isFinished) { _isProducedOrSingleByDefault.Set(isFinished); }
    void ShowAsFound();
    void ShowAsFoundImmediately();
    void ReturnToPool() { _pool.Despawn(*this); }

private:
    friend ViewModelPool<SearchedItemViewModel>;

    void BindModel(std::shared_ptr<ISearchedItemModel> model);
    void Unbind();
    Task<> ShowOnceFound();
    void OnFound();
    Task<> FlyToGoal();
    void LeaveIntermediatePoint();

    ISearchedItemPool& _pool;
    IGoalProvider& _goals;
    IFoundItemAnimator& _animator;
    const ISceneCancellationTokenProvider& _sceneToken;

    std::shared_ptr<ISearchedItemModel> _model;
    ReactiveProperty<bool> _isDeactivated;
    ReactiveProperty<bool> _isMarked;
    ReactiveProperty<bool> _isProducedOrSingleByDefault;
    ReactiveProperty<bool> _isReadyToFlyToGoal;
    ReactiveProperty<bool> _isFindingAnimationCompleted;
    ReactiveProperty<bool> _isFoundAndAnimCompleted;
    ReactiveProperty<std::optional<Episode::SortingLayerData>> _sorting;
    std::optional<Vector3> _intermediateFlyPoint;
    CompositeDisposable _binding;
};

class SearchedItemViewModel::Factory
{
public:
    Factory(IGoalProvider& goals, IFoundItemAnimator& animator, const ISceneCancellationTokenProvider& sceneToken)
        : _goals{goals}, _animator{animator}, _sceneToken{sceneToken}
    {
    }

    std::shared_ptr<SearchedItemViewModel> Create(ISearchedItemPool& pool) const;

private:
    IGoalProvider& _goals;
    IFoundItemAnimator& _animator;
    const ISceneCancellationTokenProvider& _sceneToken;
};

class SearchedItemViewModel::Pool final : public ISearchedItemPool, public IDisposable
{
public:
    explicit Pool(const Factory& factory) : _factory{factory} {}

    std::shared_ptr<SearchedItemViewModel> Spawn(std::shared_ptr<ISearchedItemModel> model) override;
    void Despawn(SearchedItemViewModel& viewModel) override { _viewModels.Return(viewModel); }
    void Dispose() override { _viewModels.ReturnAll(); }

private:
    const Factory& _factory;
    ViewModelPool<SearchedItemViewModel> _viewModels;
};
}
