/*
 * Gives each item that a producer gives up a view-model from the item pool, and announces the two
 * together. Bind ties a pooled instance to a model and a controller, Initialize announces what was
 * produced before, and later items come through the model's own stream. The view-models are kept
 * by index until Unbind, which is how Interrupt finds the release to end.
 */
#include "episode/producers/ProducerViewModel.h"

#include "episode/producers/ProducerControllers.h"

namespace Vasker::Episode
{
ProducerViewModel::ProducerViewModel(Pool& pool, ISearchedItemPool& itemPool) : _pool{pool}, _itemPool{itemPool} {}

ProducerViewModel::~ProducerViewModel() = default;

void ProducerViewModel::Initialize()
{
    for (int index = 0; index < _model->TotalCount(); ++index)
    {
        if (const auto& item = _model->ItemsInside()[index]; item->IsProduced())
            Announce(item, index, true);
    }
}

void ProducerViewModel::HandleProduced(std::shared_ptr<SearchedItemModelInProducer> item, int index)
{
    Announce(std::move(item), index, false);
}

void ProducerViewModel::Interrupt(const ISearchedItemModel& item)
{
    // Compares addresses, so it has to be the very model that the view-model was spawned with, not
    // an equal one.
    const auto found = std::ranges::find_if(
        _producedViewModels, [&item](const auto& entry) { return entry.second->Model().get() == &item; });
    if (found == _producedViewModels.end())
        return;

    // Holds its own reference to the view-model, so that it stays valid even if a callback from
    // the controller or a subscriber changes the map.
    const Interruption interruption{found->first, found->second};
    // The controller ends the release first, so subscribers hear of it when nothing moves the item
    // any more.
    _controller->Interrupt(interruption.Index);
    _interrupted.OnNext(interruption);
}

void ProducerViewModel::ReturnToPool()
{
    _pool.Despawn(*this);
}

void ProducerViewModel::Bind(std::shared_ptr<ProducerModel> model, std::unique_ptr<IProducerController> controller)
{
    _model = std::move(model);
    _controller = std::move(controller);
    // The model's mark arrives a frame late, and until then a reused instance would show the mark
    // of its last producer.
    _isMarked.Set(false);

    _model->Produced()
        .Subscribe([this](const ProducedItem& produced) { HandleProduced(produced.Item, produced.Index); })
        .AddTo(_binding);
    _model->IsMarked().DelayFrame(1).Subscribe([this](bool isMarked) { _isMarked.Set(isMarked); }).AddTo(_binding);
}

void ProducerViewModel::Unbind()
{
    // The subscriptions go first, so that nothing from the old model arrives once the controller
    // and the model are gone.
    _binding.Clear();
    _controller.reset();
    _model.reset();
    _producedViewModels.clear();
}

void ProducerViewModel::Announce(std::shared_ptr<SearchedItemModelInProducer> item, int index, bool immediately)
{
    const std::shared_ptr<SearchedItemViewModel> viewModel = _itemPool.Spawn(item);
    viewModel->SetIsProducingFinished(immediately);
    // Stored before the announcement, so that a subscriber can interrupt this item at once and
    // have it found.
    _producedViewModels[index] = viewModel;
    _produced.OnNext({index, std::move(item), viewModel, immediately});
}

std::shared_ptr<ProducerViewModel> ProducerViewModel::Factory::Create(Pool& pool) const
{
    return std::make_shared<ProducerViewModel>(pool, _itemPool);
}

std::shared_ptr<ProducerViewModel> ProducerViewModel::Pool::Spawn(std::shared_ptr<ProducerModel> model,
                                                                  std::unique_ptr<IProducerController> controller)
{
    const auto viewModel = _viewModels.Take([this] { return _factory.Create(*this); });
    viewModel->Bind(std::move(model), std::move(controller));
    return viewModel;
}
}
