#pragma once

#include "data/progress/ProducerModel.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "episode/Prelude.h"

#include <span>

namespace Vasker::Episode
{
class ProducerView;
class ProducerViewModel;
class SearchedItemView;
class SearchedItemViewModel;

/// Which view and view-model each saved item and producer of the running episode has. An item inside a producer has
/// them from the moment it is given up. Every TryGet is empty for a model that has none.
///
/// View-models are pooled and serve another item in a later episode, so end what you subscribe to one with the episode.
class IEpisodeItemsProvider
{
public:
    template <class T>
    using ByItem = OrderedMap<std::shared_ptr<ISearchedItemModel>, T>;

    virtual ~IEpisodeItemsProvider() = default;

    /// The single items, then the others in the order they were given up.
    virtual const ByItem<std::shared_ptr<SearchedItemViewModel>>& ViewModelsByModels() const = 0;
    virtual const ByItem<Ref<SearchedItemView>>& ViewsByModels() const = 0;

    virtual std::shared_ptr<SearchedItemViewModel> TryGetViewModel(const ISearchedItemModel& model) const = 0;
    virtual Ref<SearchedItemView> TryGetView(const ISearchedItemModel& model) const = 0;
    virtual std::shared_ptr<ProducerViewModel> TryGetProducerViewModel(const ProducerModel& producer) const = 0;
    virtual Ref<ProducerView> TryGetProducerView(const ProducerModel& producer) const = 0;

    /// Those that have a view, in the order they were set up.
    virtual std::span<const std::shared_ptr<ProducerModel>> TryGetAllProducers() const = 0;
};
}
