/*
 * Builds the starting state of an episode from its config, with one model for each entry of each
 * group.
 */
#include "data/progress/EpisodeItemsUserModelFactory.h"

#include "data/episodes/IEpisodeConfig.h"

namespace Vasker::Data
{
std::shared_ptr<IEpisodeItemsUserModel> EpisodeItemsUserModelFactory::CreateNewModelWithConfig(
    const IEpisodeConfig& config) const
{
    IEpisodeItemsUserModel::SingleItems singleItems;
    for (const auto& [itemID, group] : config.SingleItemsLookup())
    {
        // The index starts from 0 in each group, so a group of three gives 0, 1 and 2 under the
        // same item ID.
        for (int index = 0; index < std::ssize(group); ++index)
            singleItems.push_back(_itemFactory.Create(itemID, index));
    }

    IEpisodeItemsUserModel::Producers producers;
    for (const auto& [itemID, group] : config.ProducersLookup())
    {
        // A producer is made from its own config entry, not from the group's item ID.
        for (int index = 0; index < std::ssize(group); ++index)
            producers.push_back(_producerFactory.Create(group[index], index));
    }

    return std::make_shared<EpisodeItemsUserModel>(std::move(singleItems), std::move(producers));
}
}
