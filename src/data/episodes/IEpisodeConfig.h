#pragma once

#include "data/episodes/ItemHolderConfig.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace Vasker::Data
{
/// The items of an episode, as its template lays them out.
class IEpisodeConfig
{
public:
    using ItemHolderConfigs = std::vector<std::shared_ptr<const IItemHolderConfig>>;

    /// By searched item ID, in the order of first appearance.
    template <class Config>
    using Lookup = OrderedMap<std::string, std::vector<Config>>;

    virtual ~IEpisodeConfig() = default;

    /// In the order of the hierarchy. An item inside a producer is not listed by itself.
    virtual const ItemHolderConfigs& AllItemHolderConfigs() const = 0;

    // Each call works these out anew.

    /// Each once: those of the producers, then those of the single items.
    std::vector<std::string> AllSearchedItemIDs() const;
    Lookup<SearchedItemConfig> SingleItemsLookup() const;
    Lookup<ProducerConfig> ProducersLookup() const;
};
}
