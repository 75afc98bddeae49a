/*
 * Keeps the models of an episode with their view-models and views, in maps keyed by the model's
 * shared pointer. The Add methods fill the maps, and the lookups go through EntryOf, which gives
 * null for a model that was not added.
 */
#include "episode/items/EpisodeItems.h"

#include "episode/producers/ProducerView.h"

#include <algorithm>

namespace Vasker::Episode
{
namespace
{
/// An episode has a few dozen entries.
template <class Model, class Value>
Value EntryOf(const Model& model, const OrderedMap<std::shared_ptr<Model>, Value>& entries)
{
    // Callers have only a reference, not the shared pointer that is the key, so this compares
    // addresses one by one. An equal ID on another model object is no match.
    const auto found = std::ranges::find(entries, &model, [](const auto& entry) { return entry.first.get(); });
    return found != entries.end() ? found->second : nullptr;
}
}

void EpisodeItems::Clear()
{
    _viewModels.clear();
    _views.clear();
    _producers.clear();
    _producerViewModels.clear();
    _producerViews.clear();
}

void EpisodeItems::Add(const std::shared_ptr<ISearchedItemModel>& model,
                       std::shared_ptr<SearchedItemViewModel> viewModel, SearchedItemView& view)
{
    _viewModels[model] = std::move(viewModel);
    _views[model] = &view;
}

// Add a producer once between two calls of Clear: a second call would list it twice in _producers.
void EpisodeItems::Add(std::shared_ptr<ProducerModel> producer, std::shared_ptr<ProducerViewModel> viewModel,
                       ProducerView& view)
{
    _producerViewModels[producer] = std::move(viewModel);
    _producerViews[producer] = &view;
    // The move comes last because the lines above still need the pointer as their key.
    _producers.push_back(std::move(producer));
}

std::shared_ptr<SearchedItemViewModel> EpisodeItems::TryGetViewModel(const ISearchedItemModel& model) const
{
    return EntryOf(model, _viewModels);
}

Ref<SearchedItemView> EpisodeItems::TryGetView(const ISearchedItemModel& model) const
{
    return EntryOf(model, _views);
}

std::shared_ptr<ProducerViewModel> EpisodeItems::TryGetProducerViewModel(const ProducerModel& producer) const
{
    return EntryOf(producer, _producerViewModels);
}

Ref<ProducerView> EpisodeItems::TryGetProducerView(const ProducerModel& producer) const
{
    return EntryOf(producer, _producerViews);
}
}
