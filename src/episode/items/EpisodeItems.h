/*
 * A plain store that EpisodeItemsSetup writes and others read through IEpisodeItemsProvider. Clear
 * starts a new episode, and the Add methods then record single items and producers, and later the
 * items that producers release.
 */
#pragma once

#include "episode/items/IEpisodeItemsProvider.h"

namespace Vasker::Episode
{
/// The pairs that EpisodeItemsSetup has made. It needs no other service, so the flight and the goals can read it
/// although the setup depends on them.
class EpisodeItems final : public IEpisodeItemsProvider
{
public:
    void Clear();
    void Add(const std::shared_ptr<ISearchedItemModel>& model, std::shared_ptr<SearchedItemViewModel> viewModel,
             SearchedItemView& view);
    void Add(std::shared_ptr<ProducerModel> producer, std::shared_ptr<ProducerViewModel> viewModel, ProducerView& view);

    // This is the live map and not a snapshot: it grows when a producer releases an item, so don't
    // hold iterators across that.
    const ByItem<std::shared_ptr<SearchedItemViewModel>>& ViewModelsByModels() const override { return _viewModels; }
    const ByItem<Ref<SearchedItemView>>& ViewsByModels() const override { return _views; }
    std::shared_ptr<SearchedItemViewModel> TryGetViewModel(const ISearchedItemModel& model) const override;
    Ref<SearchedItemView> TryGetView(const ISearchedItemModel& model) const override;
    std::shared_ptr<ProducerViewModel> TryGetProducerViewModel(const ProducerModel& producer) const override;
    Ref<ProducerView> TryGetProducerView(const ProducerModel& producer) const override;
    // The span looks straight into the vector, so it is valid only until the next producer is
    // added or Clear is called.
    std::span<const std::shared_ptr<ProducerModel>> TryGetAllProducers() const override { return _producers; }

private:
    ByItem<std::shared_ptr<SearchedItemViewModel>> _viewModels;
    ByItem<Ref<SearchedItemView>> _views;
    // Holds the same producers as the maps below, in a row, so that they can be handed out as a
    // span.
    std::vector<std::shared_ptr<ProducerModel>> _producers;
    OrderedMap<std::shared_ptr<ProducerModel>, std::shared_ptr<ProducerViewModel>> _producerViewModels;
    OrderedMap<std::shared_ptr<ProducerModel>, Ref<ProducerView>> _producerViews;
};
}
