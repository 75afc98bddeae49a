/*
 * Fills a container with small episode and item tables and checks what the providers make of them:
 * lookups, content numbers, prefab names and addresses. The number of narrative rows in a season
 * is the pivot, since an episode beyond it counts as a standard one. The tests resolve the
 * providers by interface from the shared fixture, except where a faulty table or foreign settings
 * are the point.
 */
#include "data/episodes/ContentEpisodeNumberProvider.h"
#include "data/episodes/EpisodeAddressProvider.h"
#include "data/episodes/EpisodeDataProvider.h"
#include "data/episodes/EpisodeSettingsExtensions.h"
#include "data/episodes/GameCoreDataInstallerCommon.h"
#include "data/episodes/ItemDataProvider.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/Sheets.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

class EpisodeDataTest : public EngineTest
{
protected:
    EpisodeDataTest()
    {
        // Seasons differ by case: "Quay" is not "quay", or rows b and c would clash over number 1.
        // The row keys play no part in the lookups.
        BindSheet<EpisodeData>(Services, R"({
            "a": {"Season": "quay", "EpisodeNumber": 2, "CollectionItem": "oar", "DialogueStart": "ahoy"},
            "b": {"Season": "Quay", "EpisodeNumber": 1},
            "c": {"Season": "quay", "EpisodeNumber": 1},
            "d": {"Season": "quay", "EpisodeNumber": 3}})");
        BindSheet<ItemData>(Services, R"({"kite": {"ID": "kite", "ItemName": "Red kite"}})");
        GameCoreDataInstallerCommon::InstallBindings(Services);
    }

    /// Its type and its other numbers are arbitrary, since the providers go by the table.
    static EpisodeSettingsClassic Episode(std::string season, int number)
    {
        return {std::move(season), number, EpisodeType::Narrative, 9, 9};
    }

    Container Services;
};

TEST_F(EpisodeDataTest, FindsEpisodesBySeasonAndNumberAndItemsById)
{
    const auto& episodes = Services.Resolve<IEpisodeDataProvider>();
    const auto& items = Services.Resolve<IItemDataProvider>();

    EXPECT_EQ(episodes.GetNarrativeEpisodesCount("quay"), 3);
    EXPECT_EQ(episodes.GetEpisodeData(Episode("quay", 2))->CollectionItem(), "oar");
    EXPECT_EQ(episodes.GetEpisodeData("quay", 2)->DialogueStart(), "ahoy");
    // An episode or item that is not in the table gives null and no exception.
    EXPECT_EQ(episodes.GetEpisodeData("quay", 4), nullptr);
    EXPECT_EQ(items.TryGetItemDataByID("kite")->ItemName(), "Red kite");
    EXPECT_EQ(items.TryGetItemDataByID("oar"), nullptr);
}

TEST_F(EpisodeDataTest, RefusesTwoRowsForOneEpisode)
{
    const auto sheet = SheetOf<EpisodeData>(R"({"a": {"Season": "quay", "EpisodeNumber": 1},
                                                "b": {"Season": "quay", "EpisodeNumber": 1}})");

    // The constructor itself throws, so a table with a double entry fails before the first lookup.
    // The message holds season and number joined as "quay-1".
    EXPECT_THAT([&] { EpisodeDataProvider{*sheet}; }, ThrowsMessage<DuplicateKey>(HasSubstr("quay-1")));
}

TEST_F(EpisodeDataTest, StandardEpisodesFollowTheNarrativeOnesAndTakeTurnsInTwoTemplates)
{
    // An empty StandardNumber means that the episode is not a standard one, an empty ContentNumber
    // that there is no content for it.
    struct Case
    {
        EpisodeSettingsClassic Settings;
        std::string Name;
        std::optional<int> StandardNumber;
        std::optional<int> ContentNumber;
    };
    // "quay" has three narrative rows, so episode 4 is standard number 1, episode 5 number 2, and
    // episode 6 starts over with 1 while its content number goes on to 3. "moor" has no rows: its
    // episode 1 is already standard but has no content, and its episode 0 is named like a
    // narrative one.
    const Case cases[]{{Episode("quay", 1), "quay_1", {}, 1},  {Episode("quay", 3), "quay_3", {}, 3},
                       {Episode("quay", 4), "quay_s_1", 1, 1}, {Episode("quay", 5), "quay_s_2", 2, 2},
                       {Episode("quay", 6), "quay_s_1", 1, 3}, {Episode("moor", 1), "moor_s_1", 1, {}},
                       {Episode("moor", 0), "moor_0", {}, {}}};
    const auto& numbers = Services.Resolve<IContentEpisodeNumberProvider>();
    const auto& addresses = Services.Resolve<IEpisodeAddressProvider>();

    for (const Case& expected : cases)
    {
        SCOPED_TRACE(expected.Settings.SeasonEpisode().ToString());
        EXPECT_EQ(addresses.PrefabName(expected.Settings), expected.Name);
        EXPECT_EQ(numbers.TryGetStandardEpisodeContentNumber(expected.Settings), expected.StandardNumber);
        EXPECT_EQ(numbers.TryGetContentNumber(expected.Settings), expected.ContentNumber);
    }
    EXPECT_EQ(addresses.FullAddress(Episode("quay", 5)), "AllClassicEpisodesPrefabs/quay/quay_s_2.prefab");
    // The music depends on the season alone, not on the episode.
    EXPECT_EQ(MusicAddress(Episode("quay", 5)), "bg_music_quay");
}

// Season and number match a row of the table, so the game mode is what makes the address provider
// refuse it.
struct PremiumSettings final : IEpisodeSettings
{
    const std::string& SeasonID() const override { return Season; }
    int EpisodeNumber() const override { return 1; }
    int SeasonNumber() const override { return 1; }
    int EpisodeNumberInType() const override { return 1; }
    // The method hides the enum of the same name, so the return type needs its namespace. Before
    // "::" the lookup passes over functions, so the body does not.
    Data::GameModeType GameModeType() const override { return GameModeType::Premium; }
    Data::EpisodeType EpisodeType() const override { return EpisodeType::Narrative; }
    std::string ToString() const override { return Season; }

    std::string Season = "quay";
};

TEST_F(EpisodeDataTest, OnlyClassicEpisodesHaveATemplate)
{
    LogCapture lines{LogLevel::Info};
    const auto& addresses = Services.Resolve<IEpisodeAddressProvider>();

    addresses.PrefabName(Episode("quay", 1));
    EXPECT_EQ(addresses.PrefabName(PremiumSettings{}), "");
    EXPECT_THAT([&] { addresses.FullAddress(PremiumSettings{}); },
                ThrowsMessage<ArgumentOutOfRange>(HasSubstr("episodeSettings")));
    // The two PrefabName calls write a line each, the second with an empty name. FullAddress
    // throws without writing one.
    EXPECT_THAT(lines.Take(), ElementsAre("[Label quay_1", "[Label "));
}

TEST_F(EpisodeDataTest, SettingsDescribeThemselves)
{
    // The numbers all differ, so that two swapped arguments would show in the text.
    EXPECT_EQ(EpisodeSettingsClassic("quay", 7, EpisodeType::Standard, 2, 4).ToString(),
              "SeasonID='quay', SeasonNumber=2, EpisodeNumber=7, EpisodeNumberInType=4, EpisodeType=Standard, "
              "GameModeType=Classic");
}
}
}
