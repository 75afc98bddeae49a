#include "data/progress/EpisodeUserModelWithConfigValidator.h"

#include "data/episodes/IEpisodeConfig.h"
#include "data/progress/EpisodeUserModel.h"

#include <algorithm>
#include <map>

namespace Vasker::Data
{
namespace
{
/// How many single items there are of each ID.
using ItemCounts = std::map<std::string, int>;

/// By producer ID and hidden item ID: how many items each such producer holds, in their order. A saved state is grouped
/// by hidden item, so only producers that share both IDs are sure to be in the template's order.
using ProducerSizes = std::map<std::pair<std::string, std::string>, std::vector<int>>;

bool SingleItemsMatch(const IEpisodeConfig& config, const IEpisodeItemsUserModel& items)
{
    ItemCounts expected;
    for (const auto& [itemID, group] : config.SingleItemsLookup())
        expected[itemID] = static_cast<int>(group.size());

    ItemCounts saved;
    for (const auto& item : items.SingleSearchedItemModels())
        ++saved[item->ID()];
    return saved == expected;
}

bool ProducersMatch(const IEpisodeConfig& config, const IEpisodeItemsUserModel& items)
{
    ProducerSizes expected;
    for (const auto& [itemID, group] : config.ProducersLookup())
    {
        for (const ProducerConfig& producer : group)
            expected[{producer.ID(), itemID}].push_back(producer.TotalCount());
    }

    ProducerSizes saved;
    for (const auto& producer : items.ProducerModels())
        saved[{producer->ID(), producer->SearchedItemID()}].push_back(producer->TotalCount());
    return saved == expected;
}

/// Finding any other item would not count towards the producer's goal, and the episode could never be solved.
bool HoldsOnlyItsOwnItem(const std::shared_ptr<ProducerModel>& producer)
{
    return std::ranges::all_of(producer->ItemsInside(),
                               [&](const auto& item) { return item->ID() == producer->SearchedItemID(); });
}
}

bool EpisodeUserModelWithConfigValidator::IsValid(const IEpisodeConfig& config,
                                                  const IEpisodeUserModel& episodeUserModel) const
{
    const auto items = episodeUserModel.EpisodeItemsUserModel();
    return SingleItemsMatch(config, *items) && ProducersMatch(config, *items) &&
           std::ranges::all_of(items->ProducerModels(), HoldsOnlyItsOwnItem);
}
}
