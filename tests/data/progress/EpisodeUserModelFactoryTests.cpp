/*
 * Checks what starting an episode does to the player's saved progress: it builds a fresh item
 * state, goes on with the saved one or starts again. Game stands for one run, with its own
 * progress, save counter and container, and a second run is made by passing the first one's Save
 * to its constructor. Whether the state was rebuilt shows in the number of save requests, one for
 * a rebuild and none otherwise.
 */
#include "data/episodes/EpisodeSettings.h"
#include "data/episodes/IEpisodeConfig.h"
#include "data/progress/EpisodeUserModelFactory.h"
#include "engine/di/Container.h"
#include "engine/json/JsonMapping.h"
#include "support/EngineTest.h"
#include "support/UnsavedModels.h"

#include <fmt/core.h>

namespace Vasker::Data
{
namespace
{
using testing::ElementsAre;
using Holders = IEpisodeConfig::ItemHolderConfigs;

Holders::value_type Single(std::string item)
{
    return std::make_shared<SearchedItemConfig>(std::move(item));
}

Holders::value_type Producer(std::string id, std::string item, int count)
{
    return std::make_shared<ProducerConfig>(std::move(id), std::move(item), ProducingType::MoveToPoint, count,
                                            UserInteractionType::Click);
}

class Layout final : public IEpisodeConfig
{
public:
    // The layout owns its list of holders, so it doesn't depend on the caller's copy.
    explicit Layout(Holders holders) : _holders{std::move(holders)} {}

    const Holders& AllItemHolderConfigs() const override { return _holders; }

private:
    Holders _holders;
};

/// One run of the game.
struct Game
{
    explicit Game(const Json& save = {})
    {
        // The save is read before any episode starts, since the factory compares the template with
        // what the progress holds by then. The default, an empty save, leaves the progress fresh.
        FillFromJson(save, *Progress.Data());
        Services.BindInstance<IUserDataProvider<GameProgressUserModel>>(Progress);
        Services.BindInstance<ISaveTriggerProvider>(Saves);
        Services.Bind<SearchedItemUserModel::Factory>();
        Services.Bind<ProducerModel::Factory>();
        Services.Bind<EpisodeItemsUserModelFactory, IEpisodeItemsUserModelFactory>();
        Services.Bind<EpisodeUserModelWithConfigValidator, IEpisodeUserModelWithConfigValidator>();
        Services.Bind<EpisodeUserModelFactory, IEpisodeUserModelFactory>();
    }

    std::shared_ptr<IEpisodeItemsUserModel> StartEpisode(const Holders& holders)
    {
        // The season is the same for every start, so a later run meets the episode that an earlier
        // one saved.
        const EpisodeSettingsClassic settings{"wood", 1, EpisodeType::Narrative, 1, 1};
        auto& factory = Services.Resolve<IEpisodeUserModelFactory>();
        return factory.CreateEpisodeUserModel(settings, Layout{holders})->EpisodeItemsUserModel();
    }

    Json Save() const { return ToJson(*Progress.Data()); }

    // The container is bound to the progress and the save counter themselves. It is declared after
    // them and so destroyed before them.
    UnsavedModel<GameProgressUserModel> Progress;
    SaveRequestCounter Saves;
    Container Services;
};

using EpisodeStartTest = EngineTest;

TEST_F(EpisodeStartTest, BuildsAFreshStateGroupedByItemAndSavesIt)
{
    Game game;

    // The second kite moves up beside the first. Producers are grouped by the item they hide and
    // not by their own ID, so drawer follows box with index 1, as both hide a key, and bush starts
    // at 0 again.
    const auto items = game.StartEpisode({Single("kite"), Producer("box", "key", 2), Single("ball"), Single("kite"),
                                          Producer("bush", "egg", 1), Producer("drawer", "key", 3)});

    std::vector<std::string> built;
    for (const auto& item : items->SingleSearchedItemModels())
        built.push_back(fmt::format("{} {}", item->ID(), item->IndexInGroupWithSameID()));
    for (const auto& producer : items->ProducerModels())
        built.push_back(fmt::format("{} {}: {} {}", producer->ID(), producer->IndexInGroupWithSameID(),
                                    producer->TotalCount(), producer->SearchedItemID()));
    EXPECT_THAT(built, ElementsAre("kite 0", "kite 1", "ball 0", "box 0: 2 key", "drawer 1: 3 key", "bush 0: 1 egg"));
    EXPECT_TRUE(game.Progress.Data()->IsSeasonUnlocked(GameModeType::Classic, "wood"));
    EXPECT_EQ(game.Saves.Take(), 1);
}

TEST_F(EpisodeStartTest, GoesOnWhereThePlayerStoppedUntilTheEpisodeIsCompleted)
{
    // Grouping by item puts the second box before the first.
    const Holders layout{Single("kite"), Producer("bush", "egg", 1), Producer("box", "key", 2),
                         Producer("box", "egg", 3)};
    Game before;
    const auto played = before.StartEpisode(layout);
    played->SingleSearchedItemModels()[0]->Find();
    // The groups are egg and then key, so index 0 is the bush, 1 the box with three eggs and 2 the
    // box with two keys.
    played->ProducerModels()[1]->Produce();
    played->ProducerModels()[2]->Mark();

    Game after{before.Save()};
    after.StartEpisode(layout);
    // Equal saves show that the found kite, the produced egg and the mark all survived the second
    // start, and no save was requested for it.
    EXPECT_EQ(after.Save(), before.Save());
    EXPECT_EQ(after.Saves.Take(), 0);

    // Completing the episode drops its items, so the same layout is then built anew, with a kite
    // that isn't found, and saved once.
    after.Progress.Data()->GetLatestUnlockedSeason(GameModeType::Classic)->CompleteEpisode();
    EXPECT_FALSE(after.StartEpisode(layout)->SingleSearchedItemModels().at(0)->IsSearchedItemFound().Value());
    EXPECT_EQ(after.Saves.Take(), 1);
}

TEST_F(EpisodeStartTest, StartsAgainOnlyWhenTheTemplateHasOtherItems)
{
    const auto kite = Single("kite");
    const auto ball = Single("ball");
    const auto small = Producer("box", "key", 1);
    const auto large = Producer("box", "key", 2);
    // Loose items are compared by how many there are of each ID, so rearranging them keeps the
    // state, while one kite and two balls against two kites and one ball doesn't, although both
    // make three. Producers that hide the same item are compared in order: swapping a box of one
    // key with a box of two puts a different count at index 0.
    const struct
    {
        const char* Change;
        Holders Saved;
        Holders Template;
        bool IsRebuilt;
    } cases[]{{"none, and nothing to find", {}, {}, false},
              {"rearranged", {kite, small, ball, kite}, {ball, kite, kite, small}, false},
              {"other counts", {kite, ball, ball}, {kite, kite, ball}, true},
              {"an item removed", {kite, ball}, {kite}, true},
              {"a producer added", {small}, {small, small}, true},
              {"a producer removed", {kite, small}, {kite}, true},
              {"more inside", {small}, {large}, true},
              {"producers swapped", {small, large}, {large, small}, true},
              {"another producer", {small}, {Producer("bush", "key", 1)}, true},
              {"another hidden item", {small}, {Producer("box", "egg", 1)}, true}};

    for (const auto& [change, saved, current, isRebuilt] : cases)
    {
        Game before;
        before.StartEpisode(saved);
        // The second run has a counter of its own, so the save requested by the first start isn't
        // counted.
        Game after{before.Save()};
        after.StartEpisode(current);
        EXPECT_EQ(after.Saves.Take(), isRebuilt ? 1 : 0) << change;
    }
}

TEST_F(EpisodeStartTest, StartsAgainWhenASavedProducerHoldsAStrayItem)
{
    const Holders layout{Producer("box", "key", 1)};
    Game before;
    before.StartEpisode(layout);
    std::string save = before.Save().Text();
    // The pattern is written without spaces, as the save text is. It matches the item inside and
    // not the producer's config, whose key is "SearchedItemId", so the two disagree after the
    // replacement. If the pattern weren't found, replace would throw and the test would fail.
    const std::string_view inside = R"("ID":"key")";
    save.replace(save.find(inside), inside.size(), R"("ID":"kez")");

    Game after{Json::Parse(save)};

    EXPECT_EQ(after.StartEpisode(layout)->ProducerModels().at(0)->ItemsInside().at(0)->ID(), "key");
}
}
}
