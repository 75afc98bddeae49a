/*
 * Answers questions about an episode's items from two lists, the single items and the producers.
 * Found state is read from the items at each call, so no list of remaining items has to be kept up
 * to date.
 */
#include "data/progress/EpisodeItemsUserModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
EpisodeItemsUserModel::EpisodeItemsUserModel(SingleItems singleItems, Producers producers)
    : _singleItems{std::move(singleItems)}, _producers{std::move(producers)}
{
}

std::vector<std::shared_ptr<ISearchedItemModel>> EpisodeItemsUserModel::AllNotFoundSearchedItemsIncludingProduced()
    const
{
    // The result is a new list that shares the items, so a later find changes the items but not
    // the list.
    std::vector<std::shared_ptr<ISearchedItemModel>> items;
    std::ranges::copy_if(_singleItems, std::back_inserter(items),
                         [](const auto& item) { return !item->IsSearchedItemFound().Value(); });
    std::ranges::copy(ProducedNotFoundSearchedItems(), std::back_inserter(items));
    return items;
}

std::shared_ptr<ProducerModel> EpisodeItemsUserModel::IsItemInsideProducer(const ISearchedItemModel& itemModel) const
{
    for (const auto& producer : _producers)
    {
        // Compares addresses, not contents: an equal item from another model is not recognised.
        if (std::ranges::any_of(producer->ItemsInside(), [&](const auto& item) { return item.get() == &itemModel; }))
            return producer;
    }
    return nullptr;
}

ProducerModel::Items EpisodeItemsUserModel::ProducedNotFoundSearchedItems() const
{
    ProducerModel::Items items;
    for (const auto& producer : _producers)
        std::ranges::copy(producer->ProducedNotFoundItems(), std::back_inserter(items));
    return items;
}

// These two lists are all that is saved; the lists of items not yet found are worked out from
// them.
void EpisodeItemsUserModel::DeclareMembers(JsonMembers& members)
{
    members.Add("SingleSearchedItemModels", _singleItems).Add("ProducerModels", _producers);
}
}
