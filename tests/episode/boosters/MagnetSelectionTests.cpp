/*
 * Checks which items a magnet that takes three picks from a field. FieldWith builds the field from
 * loose items and from producers with a stock, and MagnetSelection::From returns its picks from
 * the two as InSight and Hidden. Producers supply only what the items in sight leave missing.
 */
#include "episode/boosters/MagnetSelection.h"

#include <gmock/gmock.h>

#include <set>

namespace Vasker::Episode
{
namespace
{
using namespace testing;

/// The producers hold that many of "a", "b" and so on.
EpisodeItemsUserModel FieldWith(int singleItems, const std::vector<int>& stocks)
{
    IEpisodeItemsUserModel::SingleItems singles;
    for (int index = 0; index < singleItems; ++index)
        singles.push_back(std::make_shared<SearchedItemUserModel>("single", index));

    IEpisodeItemsUserModel::Producers producers;
    for (char id = 'a'; const int stock : stocks)
    {
        const ProducerConfig config{"box", {id++}, ProducingType::MoveToPoint, stock, UserInteractionType::Click};
        producers.push_back(std::make_shared<ProducerModel>(config, 0));
    }
    return {singles, producers};
}

TEST(MagnetSelection, ProducersMakeUpTheNumberInTurnsStartingWithTheEmptiest)
{
    const struct
    {
        int InSight;
        std::vector<int> Stocks;
        std::string Hidden;
    } cases[] = {{4, {1}, ""},          {2, {2, 1}, "b0"},     {0, {3, 1, 2}, "b0c0a0"}, {0, {2, 2}, "a0b0a1"},
                 {0, {4, 1}, "b0a0a1"}, {0, {0, 5}, "b0b1b2"}, {1, {1}, "a0"},           {0, {}, ""}};
    Random random{1};

    // With stocks of 4 and 1, b is the emptier and gives b0; then it has none left, so a gives a0
    // and a1. Equal stocks keep their order, an empty producer is passed over, and too little
    // stock makes a selection of fewer than three.
    for (const auto& [inSight, stocks, expected] : cases)
    {
        const MagnetSelection selection = MagnetSelection::From(FieldWith(inSight, stocks), 3, random);
        std::string hidden;
        for (const auto& item : selection.Hidden)
            hidden += item->ID() + std::to_string(item->IndexInGroupWithSameID());
        EXPECT_EQ(hidden, expected);
        EXPECT_THAT(selection.InSight, SizeIs(std::min(inSight, 3)));
    }
}

TEST(MagnetSelection, TakesAnyOfTheItemsInSightButTheMarkedOnlyWhenItMust)
{
    const EpisodeItemsUserModel field = FieldWith(6, {1});
    const auto& items = field.SingleSearchedItemModels();
    Random random{1};
    const auto everTaken = [&] {
        std::set<int> taken;
        for (int use = 0; use < 30; ++use)
        {
            // InSight is a data member, so the loop keeps the whole temporary selection alive.
            for (const auto& item : MagnetSelection::From(field, 3, random).InSight)
                taken.insert(item->IndexInGroupWithSameID());
        }
        return taken;
    };

    items[0]->Mark();
    items[1]->Find();
    // Four free items are enough for three, so the marked 0 is spared, and 1 is already found.
    EXPECT_THAT(everTaken(), ElementsAre(2, 3, 4, 5));

    items[2]->Find();
    items[3]->Find();
    // Only 4 and 5 are free now, so 0 has to make up the three.
    EXPECT_THAT(everTaken(), ElementsAre(0, 4, 5));
}
}
}
