/*
 * Checks a dictionary field that is filled from two parallel lists in markup, edited through its
 * map and copied along with its node.
 */
#include "core/utils/SerializableDictionary.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace Vasker::Core
{
namespace
{
struct Signpost final : Component
{
    void DeclareFields(FieldList& fields) override { fields.Add("Places", Places); }

    SerializableDictionary<int, Ref<Node>> Places;
};

const Registered<Signpost> Registration;

using SerializableDictionaries = EngineTest;

TEST_F(SerializableDictionaries, KeepTheFirstOfEqualKeysIgnoreSurplusAndAreClonedWithTheirChanges)
{
    // Key 2 comes twice and the fourth key has no value, so 2 with A and 1 with B are left.
    const Ref<Node> original = Build(R"(<Node><Signpost><Places keys="2;1;2;7" values="A;B;B"/></Signpost>
        <Node name="A"/><Node name="B"/></Node>)");
    auto& places = original->GetComponent<Signpost>()->Places.Dictionary();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places.at(2), original->Find("A"));

    places.erase(1);
    // One entry out and one in keeps the size at two, so the next Dictionary() call returns the
    // edited map, not a rebuilt one.
    places[5] = original->Find("B");
    const Ref<Node> copy = ActiveScene().Instantiate(*original);
    for (const Ref<Node>& root : {original, copy})
    {
        // Looked up from each root, so the copy must refer to its own A and B.
        EXPECT_THAT(root->GetComponent<Signpost>()->Places.Dictionary(),
                    testing::ElementsAre(testing::Pair(2, root->Find("A")), testing::Pair(5, root->Find("B"))));
    }

    // A map whose size has left the lists' is built from them again.
    auto& copied = copy->GetComponent<Signpost>()->Places;
    copied.Dictionary().clear();
    EXPECT_EQ(copied.Dictionary().size(), 2u);
}
}
}
