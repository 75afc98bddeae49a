/*
 * Works out an episode's searched items from its flat list of holders, by picking the holders of
 * one concrete class and grouping them by item ID.
 */
#include "data/episodes/IEpisodeConfig.h"

namespace Vasker::Data
{
namespace
{
template <class Config>
IEpisodeConfig::Lookup<Config> GroupBySearchedItem(const IEpisodeConfig::ItemHolderConfigs& holders)
{
    IEpisodeConfig::Lookup<Config> lookup;
    for (const auto& holder : holders)
    {
        // A holder of the other class casts to null and is skipped. The config is copied, so the
        // lookup doesn't depend on the holders afterwards.
        if (const auto* config = dynamic_cast<const Config*>(holder.get()))
            lookup[config->SearchedItemId()].push_back(*config);
    }
    return lookup;
}
}

std::vector<std::string> IEpisodeConfig::AllSearchedItemIDs() const
{
    const Lookup<ProducerConfig> producers = ProducersLookup();

    std::vector<std::string> ids;
    for (const auto& [id, group] : producers)
        ids.push_back(id);
    for (const auto& [id, group] : SingleItemsLookup())
    {
        // Keeps an ID that has both kinds of holder from appearing twice: producers of a and b
        // with single items b and c give a, b, c.
        if (!producers.contains(id))
            ids.push_back(id);
    }
    return ids;
}

IEpisodeConfig::Lookup<SearchedItemConfig> IEpisodeConfig::SingleItemsLookup() const
{
    return GroupBySearchedItem<SearchedItemConfig>(AllItemHolderConfigs());
}

IEpisodeConfig::Lookup<ProducerConfig> IEpisodeConfig::ProducersLookup() const
{
    return GroupBySearchedItem<ProducerConfig>(AllItemHolderConfigs());
}
}
