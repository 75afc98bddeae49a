/*
 * Checks the packed tables themselves, without playing. The fixture swaps the test engine for one
 * that reads the packed content and loads the whole database through it; each test then walks some
 * tables and compares rows with one another or with the raw file. Failures name the row or sheet,
 * so a slip in the data can be found from the message.
 */
#include "data/episodes/EpisodeDataProvider.h"
#include "data/rewards/ExchangeSheetData.h"
#include "data/rewards/RVAdsData.h"
#include "data/rewards/RewardMetadataProvider.h"
#include "data/rewards/RewardableSheetData.h"
#include "data/seasons/SeasonData.h"
#include "data/sheets/SheetType.h"
#include "data/sheets/SpreadSheetsDatabaseProvider.h"
#include "engine/catalogue/CatalogueOptions.h"
#include "engine/json/Json.h"
#include "lobby/dialogues/CharacterSheetData.h"
#include "lobby/dialogues/PhraseData.h"
#include "shell/Prelude.h"
#include "support/EngineTest.h"

#include <set>

namespace Vasker::Shell
{
namespace
{
using namespace testing;

/// The game reads its tables lazily, so without these a slip in one would first show in play.
class ShippedTablesTest : public EngineTest
{
protected:
    ShippedTablesTest()
    {
        // The old engine has to go first. Assignment alone would build the new one while the old
        // still held the same Device.
        TheEngine.reset();
        TheEngine = std::make_unique<Vasker::Engine::Engine>(Device, EngineOptions{.Content = {PackedContentFolder()}});
        // Reads through the assets of the engine just made, so it must follow the swap.
        Resources = TextResourcesOf(TheEngine->Assets());
        Tables = SpreadSheetsDatabaseProvider{Resources}.Load("Nookwood");
    }

    TextResources Resources;
    std::shared_ptr<ISpreadSheetsDatabase> Tables;
};

TEST_F(ShippedTablesTest, EveryTableIsListedAndHasItsRowsUnderTheirOwnIds)
{
    for (const SheetType* sheet : SheetType::All())
    {
        SCOPED_TRACE(sheet->FullName());
        ASSERT_THAT(Tables->FindContainer(sheet->Info()), NotNull());

        // The raw file is parsed a second time to compare each row's key with the ID written
        // inside the row. A row copied under a new key with its old ID would fail here.
        const Json file = Json::Parse(Resources("Sheets/" + TypeName(sheet->Info())).value());
        for (const auto& [key, row] : *file.Find("sheetData")->As<Json::Members>())
            EXPECT_THAT(row.Find("ID"), Pointee(Json{key})) << key;
    }
}

TEST_F(ShippedTablesTest, EachChaptersEpisodesAreNumberedWithoutGaps)
{
    const EpisodeDataProvider episodes{Tables->GetProvider<EpisodeData>()};
    for (const auto& [id, episode] : Tables->GetSpreadSheetDataID<EpisodeData>())
    {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ContainsKey(Tables->GetProvider<SeasonClassicData>(), episode->Season()));
        // With a count of 3 for the season, the numbers 1 to 3 pass, while 0 and 4 fail.
        EXPECT_THAT(episode->EpisodeNumber(), AllOf(Ge(1), Le(episodes.GetNarrativeEpisodesCount(episode->Season()))));
    }
}

TEST_F(ShippedTablesTest, TheDialoguesThatAreWrittenAreThoseThatAreNamedAndTheirSpeakersAreKnown)
{
    // Two sets are gathered and must be equal, which catches both directions: a dialogue that
    // nobody starts, and a name for which no phrase was written.
    std::set<std::string> written;
    for (const auto& [id, phrase] : Tables->GetSpreadSheetDataID<PhraseData>())
    {
        written.insert(phrase->DialogueID());
        EXPECT_TRUE(ContainsKey(Tables->GetProvider<CharacterSheetData>(), phrase->CharacterID())) << id;
    }

    std::set<std::string> named;
    for (const auto& [id, episode] : Tables->GetSpreadSheetDataID<EpisodeData>())
        named.insert(episode->DialogueStart());
    for (const auto& [id, season] : Tables->GetSpreadSheetDataID<SeasonClassicData>())
        named.insert({season->DialogueStart(), season->DialogueFinish()});
    named.erase("");
    EXPECT_EQ(named, written);
}

TEST_F(ShippedTablesTest, EveryOccasionPaysAndEveryOfferHasAPriceAndADescription)
{
    for (const char* id : {"reward_narrative_episode_finish", "reward_standard_episode_finish", "reward_chapter_finish",
                           "reward_completed_collection"})
        EXPECT_THAT(Tables->GetValue<InGameRewardsSheetData>(id)->Rewards(), Not(IsEmpty())) << id;
    EXPECT_THAT(Tables->GetSpreadSheetData<RVAdsData>().at(0)->ShopRVRewards(), Not(IsEmpty()));

    const RewardMetadataProvider descriptions{Tables->GetProvider<ValuablesMetadata>()};
    for (const auto& [id, offer] : Tables->GetSpreadSheetDataID<ExchangeSheetData>())
    {
        SCOPED_TRACE(id);
        // The shop takes coins as a price and throws on anything else, so a row that asks for a
        // booster must be caught here.
        EXPECT_THAT(std::dynamic_pointer_cast<const RewardCurrency>(offer->Spend()), NotNull());
        // Stops the test if nothing is received, since the next line dereferences it.
        ASSERT_THAT(offer->Receive(), NotNull());
        EXPECT_THAT(descriptions.GetMetadata(*offer->Receive())->Description(), Not(IsEmpty()));
    }
}
}
}
