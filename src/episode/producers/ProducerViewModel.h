#pragma once

#include "data/progress/ProducerModel.h"
#include "episode/items/SearchedItemViewModel.h"

#include <map>

namespace Vasker::Episode
{
class IProducerController;

/// Gives each item that a producer gives up its view-model.
class ProducerViewModel
{
public:
    class Factory;
    class Pool;

    struct Release
    {
        int Index;
        std::shared_ptr<SearchedItemModelInProducer> Item;
        std::shared_ptr<SearchedItemViewModel> ViewModel;

        /// It was given up on an earlier visit, so there is nothing to animate.
        bool Immediately;
    };

    struct Interruption
    {
        int Index;
        std::shared_ptr<SearchedItemViewModel> ViewModel;
    };

    ProducerViewModel(Pool& pool, ISearchedItemPool& itemPool);
    ~ProducerViewModel();

    /// Null while it waits in the pool, when it has no controller either.
    const std::shared_ptr<ProducerModel>& Model() const { return _model; }
    IProducerController& Controller() const { return *_controller; }

    Observable<Release> Produced() const { return _produced.AsObservable(); }
    Observable<Interruption> Interrupted() const { return _interrupted.AsObservable(); }

    /// Follows the model's mark a frame late.
    ReadOnlyReactiveProperty<bool> IsMarked() const { return _isMarked; }

    /// Announces the items that were given up on an earlier visit.
    void Initialize();
    void HandleProduced(std::shared_ptr<SearchedItemModelInProducer> item, int index);

    /// Cuts the item's release short, so that it can fly at once. An item that has not been given up is ignored.
    void Interrupt(const ISearchedItemModel& item);
    void ReturnToPool();

private:
    friend ViewModelPool<ProducerViewModel>;

    void Bind(std::shared_ptr<ProducerModel> model, std::unique_ptr<IProducerController> controller);
    void Unbind();
    void Announce(std::shared_ptr<SearchedItemModelInProducer> item, int index, bool immediately);

    Pool& _pool;
    ISearchedItemPool& _itemPool;

    std::shared_ptr<ProducerModel> _model;
    std::unique_ptr<IProducerController> _controller;
    std::map<int, std::shared_ptr<SearchedItemViewModel>> _producedViewModels;
    Subject<Release> _produced;
    Subject<Interruption> _interrupted;
    ReactiveProperty<bool> _isMarked;
    CompositeDisposable _binding;
};

class ProducerViewModel::Factory
{
public:
    explicit Factory(ISearchedItemPool& itemPool) : _itemPool{itemPool} {}

    std::shared_ptr<ProducerViewModel> Create(Pool& pool) const;

private:
    ISearchedItemPool& _itemPool;
};

class ProducerViewModel::Pool final : public IDisposable
{
public:
    explicit Pool(const Factory& factory) : _factory{factory} {}

    std::shared_ptr<ProducerViewModel> Spawn(std::shared_ptr<ProducerModel> model,
                                             std::unique_ptr<IProducerController> controller);
    void Despawn(ProducerViewModel& viewModel) { _viewModels.Return(viewModel); }
    void Dispose() override { _viewModels.ReturnAll(); }

private:
    const Factory& _factory;
    ViewModelPool<ProducerViewModel> _viewModels;
};
}
