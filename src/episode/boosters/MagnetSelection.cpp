/*
 * Builds two lists in the same way: put all the candidates in order, then cut with First. The
 * second list gets only the room that the first leaves, so together they never exceed the count.
 */
#include "episode/boosters/MagnetSelection.h"

#include <algorithm>

namespace Vasker::Episode
{
namespace
{
template <class T>
std::vector<T> First(std::vector<T> list, int count)
{
    // The count must not be negative: as a size_t it would be huge, and nothing would be cut.
    list.resize(std::min<std::size_t>(list.size(), count));
    return list;
}

std::vector<std::shared_ptr<ISearchedItemModel>> UnmarkedFirst(const IEpisodeItemsUserModel& items, Random& random)
{
    auto inSight = items.AllNotFoundSearchedItemsIncludingProduced();
    std::ranges::shuffle(inSight, random);
    // Stable, so the shuffled order survives within each half.
    std::ranges::stable_partition(inSight, [](const auto& item) { return !item->IsMarked().Value(); });
    return inSight;
}

ProducerModel::Items OneFromEachInTurn(const IEpisodeItemsUserModel::Producers& producers)
{
    std::vector<ProducerModel::Items> stocks;
    for (const std::shared_ptr<ProducerModel>& producer : producers)
        stocks.push_back(producer->NotProducedNotFoundItems());
    std::ranges::stable_sort(stocks, {}, std::ranges::size);

    ProducerModel::Items hidden;
    // The sort leaves the longest stock last, so its size is the number of rounds. Stocks of a, of
    // b c and of d e f give a, b, d, then c, e, then f.
    const std::size_t turns = stocks.empty() ? 0 : stocks.back().size();
    for (std::size_t turn = 0; turn < turns; ++turn)
    {
        for (const ProducerModel::Items& stock : stocks)
        {
            if (turn < stock.size())
                hidden.push_back(stock[turn]);
        }
    }
    return hidden;
}
}

MagnetSelection MagnetSelection::From(const IEpisodeItemsUserModel& items, int count, Random& random)
{
    auto inSight = First(UnmarkedFirst(items, random), count);
    auto hidden = First(OneFromEachInTurn(items.ProducerModels()), count - static_cast<int>(inSight.size()));
    return {std::move(inSight), std::move(hidden)};
}
}
