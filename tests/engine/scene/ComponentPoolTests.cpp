/*
 * Rents and returns Marker views through a pool whose factory puts each new one on its own node in
 * the scene active at that moment.
 */
#include "engine/scene/ComponentPool.h"
#include "support/EngineTest.h"

namespace Vasker::Engine
{
namespace
{
class Marker final : public Component
{
};

class ComponentPoolTest : public EngineTest
{
protected:
    ComponentPool<Marker> Pool{[this] { return ActiveScene().CreateNode("Marker")->AddComponent<Marker>(); }};
};

TEST_F(ComponentPoolTest, HandsOutEachReturnedViewOnceAndOldestFirst)
{
    const Ref<Marker> first = Pool.Rent();
    const Ref<Marker> second = Pool.Rent();
    Pool.Return(first);
    // Returning a view twice must store it once; otherwise the second Rent below would give first
    // again instead of second.
    Pool.Return(first);
    Pool.Return(second);
    EXPECT_FALSE(first->HostObject().IsActive());

    EXPECT_EQ(Pool.Rent(), first);
    EXPECT_TRUE(first->HostObject().IsActive());
    EXPECT_EQ(Pool.Rent(), second);
    EXPECT_THAT(Pool.Rent(), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(ComponentPoolTest, ForgetsViewsThatWentWithTheirScene)
{
    const Ref<Marker> rented = Pool.Rent();
    Pool.Return(Pool.Rent());

    OpenScene("<Scene/>");
    // This view belonged to the replaced scene, as did the one waiting in the pool, so the Rent
    // below must make a new one.
    Pool.Return(rented);

    EXPECT_TRUE(Pool.Rent()->IsRunning());
}

TEST_F(ComponentPoolTest, GivesNothingWhenNoneCanBeMade)
{
    EXPECT_FALSE(ComponentPool<Marker>{[] { return Ref<Marker>{}; }}.Rent());
}

TEST_F(ComponentPoolTest, ClearDestroysOnlyTheWaitingViews)
{
    const Ref<Marker> rented = Pool.Rent();
    const Ref<Marker> waiting = Pool.Rent();
    Pool.Return(waiting);

    Pool.Clear();
    EXPECT_NE(Pool.Rent(), waiting);
    RunFrames();

    EXPECT_TRUE(rented);
    EXPECT_FALSE(waiting);
}
}
}
