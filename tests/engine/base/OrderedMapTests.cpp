/*
 * Checks that a map lists its entries by first addition, not by key, and that a copy stands on its
 * own.
 */
#include "engine/base/OrderedMap.h"

#include <gmock/gmock.h>

namespace Vasker::Engine
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMapTest, KeepsTheOrderOfFirstAdditionAlsoInACopy)
{
    OrderedMap<int, char> map;
    map[3] = 'a';
    map[1] = 'b';
    map[2] = 'c';
    // Writing to 3 again keeps its place, while 1, erased and added again, goes to the end: 3, 2,
    // 1.
    map[3] = 'd';
    EXPECT_EQ(map.erase(1), 1u);
    EXPECT_EQ(map.erase(1), 0u);
    map[1] = 'e';

    OrderedMap<int, char> copy;
    copy = map;
    map.clear();
    copy.at(2) = 'f';

    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(Pair(3, 'd'), Pair(2, 'f'), Pair(1, 'e')));
    EXPECT_EQ(std::as_const(map).find(2), std::as_const(map).end());
}
}
}
