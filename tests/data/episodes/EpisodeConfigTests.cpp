/*
 * Reads small scene trees with holders on their nodes and checks which holders an episode config
 * lists and how it groups them. The test component Holder supplies the id and the item config, and
 * EpisodeConfig gathers these from the tree into lists and lookups that no longer need it.
 */
#include "data/episodes/EpisodeConfig.h"
#include "data/episodes/IItemViewContainer.h"
#include "engine/json/JsonMapping.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

/// A producer if it hides something, else a single item.
class Holder final : public Component, public IItemViewContainer
{
public:
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    Node& Transform() const override { return HostObject(); }

    std::shared_ptr<const IItemHolderConfig> ItemHolderConfig() const override
    {
        // The basket hides "bun", so it becomes a producer that is searched for as "bun"; the kite
        // hides nothing and is itself the item.
        if (_hides.empty())
            return std::make_shared<SearchedItemConfig>(_id);
        return std::make_shared<ProducerConfig>(_id, _hides, ProducingType::MoveToPoint, 2, UserInteractionType::Click);
    }

private:
    void DeclareFields(FieldList& fields) override { fields.Add("id", _id).Add("hides", _hides); }

    std::string _id;
    std::string _hides;
};

// Makes the component known by name, which the Holder elements in the layouts depend on.
const Registered<Holder> Registration;

// The bun under Lid sits inside another holder and the key under an inactive node, so neither may
// be listed. The second kite repeats an id on purpose.
constexpr std::string_view Layout = R"(<Node>
    <Node name="Stall">
        <Node name="Kite"><Holder id="kite"/></Node>
        <Node name="Basket"><Holder id="basket" hides="bun"/>
            <Node name="Lid"><Node name="Bun"><Holder id="bun"/></Node></Node>
        </Node>
    </Node>
    <Node name="Shut" active="false"><Node name="Key"><Holder id="key"/></Node></Node>
    <Node name="Bun"><Holder id="bun"/></Node>
    <Node name="OtherKite"><Holder id="kite"/></Node>
</Node>)";

using EpisodeConfigTest = EngineTest;

TEST_F(EpisodeConfigTest, ListsTheOutermostActiveHoldersOfATemplateOrOfALiveScene)
{
    const std::unique_ptr<Node> sleeping = Read(Layout);
    for (Node* root : {sleeping.get(), &*Build(Layout)})
    {
        const auto config = EpisodeConfigFactory{}.CreateFromEpisodePrefab(*root);

        std::vector<std::string> items;
        for (const auto& holder : config->AllItemHolderConfigs())
            items.push_back(holder->SearchedItemId());
        // In tree order: the kite, the basket by what it hides, the loose bun and the other kite.
        EXPECT_THAT(items, ElementsAre("kite", "bun", "bun", "kite"));
        // These ids are distinct and sorted, whereas the lookup of single items keeps the order of
        // first appearance.
        EXPECT_THAT(config->AllSearchedItemIDs(), ElementsAre("bun", "kite"));
        EXPECT_THAT(config->SingleItemsLookup(), ElementsAre(Pair("kite", SizeIs(2)), Pair("bun", SizeIs(1))));
        EXPECT_THAT(config->ProducersLookup(),
                    ElementsAre(Pair("bun", ElementsAre(Property(&ProducerConfig::ID, "basket")))));
    }
}

TEST_F(EpisodeConfigTest, ReadsItsTreeAtTheFirstQuestionAndThenOutlivesIt)
{
    std::unique_ptr<Node> root = Read(R"(<Node><Holder id="kite"/></Node>)");
    const EpisodeConfig config{*root};

    // The config already exists, so finding "key" shows that it had not read the tree yet. The
    // first question must therefore come while the tree is alive; later answers come from what was
    // kept.
    root->GetComponent<Holder>()->SetID("key");
    EXPECT_THAT(config.AllSearchedItemIDs(), ElementsAre("key"));
    root.reset();
    EXPECT_THAT(config.AllSearchedItemIDs(), ElementsAre("key"));
}

TEST_F(EpisodeConfigTest, AnAnimatedProducerHoldsOneItemAndOnlyTheIdsAreSaved)
{
    const ProducerConfig animated{"hen", "egg", ProducingType::AnimatorTap, 5, UserInteractionType::LongTap};
    const ProducerConfig moving{"hen", "egg", ProducingType::MoveToPoint, 5, UserInteractionType::LongTap};

    // The count of 5 given to the constructor is overruled by the animated type.
    EXPECT_EQ(animated.TotalCount(), 1);
    EXPECT_EQ(moving.TotalCount(), 5);
    EXPECT_EQ(ToJson(moving).Text(), R"({"ID":"hen","SearchedItemId":"egg"})");
}
}
}
