/*
 * Builds a producer's hidden items from its config and gives them up in list order. Two flags
 * drive it: Produce sets an item's produced flag, while the item's own Find sets the found flag,
 * and the queries combine the two. Watchers are told of a produced item only after the flags are
 * up to date.
 */
#include "data/progress/ProducerModel.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>

namespace Vasker::Data
{
void SearchedItemModelInProducer::DeclareMembers(JsonMembers& members)
{
    SearchedItemUserModel::DeclareMembers(members);
    members.Add("IsProduced", _isProduced);
}

std::shared_ptr<ProducerModel> ProducerModel::Factory::Create(const Data::ProducerConfig& config,
                                                              int indexInGroupWithSameID) const
{
    return std::make_shared<ProducerModel>(config, indexInGroupWithSameID);
}

ProducerModel::ProducerModel(Data::ProducerConfig config, int indexInGroupWithSameID)
    : _config{std::move(config)}, _indexInGroupWithSameID{indexInGroupWithSameID}
{
    // A total of 3 makes items with indices 0, 1 and 2 that share one ID; a total of 0 makes none.
    // The ID is read from _config, which the initializer list has already filled.
    for (int index = 0; index < _config.TotalCount(); ++index)
        _itemsInside.push_back(std::make_shared<SearchedItemModelInProducer>(SearchedItemID(), index));
}

bool ProducerModel::AllItemsProduced() const
{
    // True for a producer without items as well.
    return std::ranges::all_of(_itemsInside, &SearchedItemModelInProducer::IsProduced);
}

bool ProducerModel::AllItemsFound() const
{
    // Find does not check whether the item was produced, so both flags are tested.
    return std::ranges::all_of(
        _itemsInside, [](const auto& item) { return item->IsProduced() && item->IsSearchedItemFound().Value(); });
}

ProducerModel::Items ProducerModel::ProducedNotFoundItems() const
{
    return NotFoundItems(true);
}

ProducerModel::Items ProducerModel::NotProducedNotFoundItems() const
{
    return NotFoundItems(false);
}

void ProducerModel::Produce()
{
    const auto next = std::ranges::find_if_not(_itemsInside, &SearchedItemModelInProducer::IsProduced);
    if (next == _itemsInside.end())
        return;

    // A watcher may complete the episode, and the save then lets go of its producers.
    const auto keepAlive = weak_from_this().lock();
    // With only the first of three items produced, next points at the second and Index is 1. The
    // copied pointer keeps the item alive while watchers run.
    const ProducedItem produced{*next, static_cast<int>(next - _itemsInside.begin())};
    produced.Item->_isProduced = true;
    if (AllItemsProduced())
        _isMarked.Set(false);
    // Comes last so that a watcher that asks the producer already sees this item as produced.
    _produced.OnNext(produced);
}

void ProducerModel::DeclareMembers(JsonMembers& members)
{
    members.Add("ItemsInside", _itemsInside)
        .Add("ProducerConfig", _config)
        .Add("isMarked", _isMarked)
        .Add("Produced", _produced);
}

// The result is a new list in the original order, but it shares its items with the producer, so
// finding one of them changes the producer's state too.
ProducerModel::Items ProducerModel::NotFoundItems(bool isProduced) const
{
    Items items;
    std::ranges::copy_if(_itemsInside, std::back_inserter(items), [isProduced](const auto& item) {
        return item->IsProduced() == isProduced && !item->IsSearchedItemFound().Value();
    });
    return items;
}
}
