#pragma once

#include "data/progress/EpisodeItemsUserModel.h"
#include "engine/base/Random.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// What one use of the magnet finds.
struct MagnetSelection
{
    /// Up to `count` items. Those in sight come first, at random, but none that a hint has marked while others are
    /// left. Then the producers give one each in turn, starting with the emptiest.
    static MagnetSelection From(const IEpisodeItemsUserModel& items, int count, Random& random);

    bool IsEmpty() const { return InSight.empty() && Hidden.empty(); }

    std::vector<std::shared_ptr<ISearchedItemModel>> InSight;

    /// Not given up yet. Those of one producer are in the order they come out.
    ProducerModel::Items Hidden;
};
}
