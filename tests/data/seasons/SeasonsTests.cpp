/*
 * Checks how season tables become ordered collections for each game mode, and how a season
 * announced by a message stays pending until someone consumes it. The fixture binds one table per
 * mode and installs the season services on top, so the tests reach rows through the providers just
 * as other code would. A row's position and mode come from its table, which is why the same ID can
 * stand for different seasons in two modes.
 */
#include "core/messages/MessageInstaller.h"
#include "data/seasons/PendingSeasonViewNotifier.h"
#include "data/seasons/SeasonDataProvider.h"
#include "data/seasons/SeasonsCollectionsProvider.h"
#include "data/seasons/SeasonsInstaller.h"
#include "support/EngineTest.h"
#include "support/Sheets.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;
using enum GameModeType;

class SeasonsTest : public EngineTest
{
protected:
    SeasonsTest()
    {
        // Bound as an instance that the fixture also holds, so a test can change the table's
        // contents after the services have been set up.
        Services.BindInstance<ISheetDataProvider<SeasonClassicData>>(ClassicSheet);
        BindSheet<SeasonPremiumData>(Services, R"({"isle": {"ID": "isle"}, "market": {"ID": "market"}})");
        SeasonsInstaller::InstallBindings(Services);
    }

    ISeasonDataProvider& Seasons() { return Services.Resolve<ISeasonDataProvider>(); }
    ISeasonsCollectionsProvider& Collections() { return Services.Resolve<ISeasonsCollectionsProvider>(); }

    // The Index of 7 and the GameModeType of 1 contradict the place and the table the harbour row
    // is in, so a test can tell that neither column is read. Status appears once as a number and
    // once as a name.
    const std::shared_ptr<SpreadSheetDataContainer<SeasonClassicData>> ClassicSheet = SheetOf<SeasonClassicData>(R"({
        "market": {"ID": "market", "Status": 0},
        "harbour": {"ID": "harbour", "Localization": "Herring Harbour", "Character": "marlow", "Status": "NotReady",
                    "CompletedEpisodesToUnlockNext": 3, "DialogueStart": "hello", "DialogueFinish": "goodbye",
                    "Index": 7, "GameModeType": 1}})");
    Container Services;
};

TEST_F(SeasonsTest, ReadsASeasonsColumnsButNotItsPlaceOrMode)
{
    const SheetRow<SeasonClassicData> harbour = Collections().GetSeasonsCollection<SeasonClassicData>().GetByIndex(1);

    EXPECT_EQ(harbour->Localization(), "Herring Harbour");
    EXPECT_EQ(harbour->Character(), "marlow");
    EXPECT_EQ(harbour->Status(), SeasonStatus::NotReady);
    EXPECT_EQ(harbour->CompletedEpisodesToUnlockNext(), 3);
    EXPECT_EQ(harbour->DialogueStart(), "hello");
    EXPECT_EQ(harbour->DialogueFinish(), "goodbye");
    // The second row of the table has index 1, whatever its Index column says.
    EXPECT_EQ(harbour->Index(), 1);
    EXPECT_EQ(harbour->GameModeType(), Classic);
}

TEST_F(SeasonsTest, EachGameModeHasItsOwnSeasonsInOrder)
{
    const SheetRow<ISeasonData> market = Seasons().GetSeasonData("market", Classic);
    const SheetRow<ISeasonData> harbour = Seasons().GetSeasonData("harbour", Classic);

    EXPECT_THAT(Seasons().All(Classic), ElementsAre(market, harbour));
    EXPECT_FALSE(Seasons().HasPrevious(*market));
    EXPECT_EQ(Seasons().TryGetPrevious(*harbour), market);
    // In this mode "isle" comes before "market", while the classic market is the first of its
    // table.
    EXPECT_EQ(Seasons().TryGetPrevious(*Seasons().GetSeasonData("market", Premium))->ID(), "isle");

    EXPECT_THROW(Seasons().GetSeasonData("harbour", Premium), KeyNotFound);
    // A row of the other mode is refused with an exception and not answered with false, so mixing
    // up modes can't pass for the end of a list.
    EXPECT_THROW(Collections().GetSeasonsCollection(Premium).HasNext(*market), InvalidCast);
    EXPECT_THAT([&] { Seasons().All(static_cast<GameModeType>(2)); },
                ThrowsMessage<ArgumentOutOfRange>(HasSubstr("gameModeType")));
}

TEST_F(SeasonsTest, LookingUpIsSafeDuringAWalkAndFollowsTheTablesContents)
{
    // The lookups happen while the map is being walked, so they must not change it.
    for (const auto& [id, season] : Collections().GetSeasonsCollection(Classic).DataById())
        EXPECT_EQ(Seasons().GetSeasonData(id, Classic), season);

    // Replaces the contents of the bound table. The provider has to find the new row without being
    // set up again.
    ClassicSheet->InsertData(SheetOf<SeasonClassicData>(R"({"market": {"Character": "fern"}, "harbour": {}})").get());
    EXPECT_EQ(Seasons().GetSeasonData("market", Classic)->Character(), "fern");
}

struct MessageSeasonOpened final : IMessage
{
    SheetRow<ISeasonData> Season;
};

// The base class keeps track of what is pending; a subclass just says which season a message is
// about, and may answer null.
class OpenedSeasons final : public PendingSeasonViewNotifier<MessageSeasonOpened>
{
public:
    explicit OpenedSeasons(IMessageBrokerService& broker) : PendingSeasonViewNotifier{broker} {}

private:
    SheetRow<ISeasonData> SeasonExtractor(const MessageSeasonOpened& message) const override { return message.Season; }
};

TEST_F(SeasonsTest, ASeasonThatAMessageToldOfIsPendingUntilItIsConsumedOnce)
{
    MessageInstaller::InstallBindings(Services);
    Services.Bind<OpenedSeasons>();
    Services.Initialize();
    auto& opened = Services.Resolve<OpenedSeasons>();
    const auto tellOf = [&](SheetRow<ISeasonData> season) {
        Services.Resolve<IMessageBrokerService>().Publish(MessageSeasonOpened{.Season = std::move(season)});
    };
    const auto& classic = Seasons().All(Classic);

    // A message without a season leaves nothing pending.
    tellOf(nullptr);
    EXPECT_FALSE(opened.HasAny().Value());
    // The first season is announced twice, yet below it can be consumed once: repeats do not add
    // up.
    for (const int index : {0, 0, 1})
        tellOf(classic[index]);

    // The premium market shares its ID with the pending classic one but is another season, so it
    // consumes nothing.
    EXPECT_FALSE(opened.ConsumeIfPending(*Seasons().GetSeasonData("market", Premium)));
    EXPECT_TRUE(opened.ConsumeIfPending(*classic[0]));
    EXPECT_FALSE(opened.ConsumeIfPending(*classic[0]));
    EXPECT_TRUE(opened.HasAny().Value());
    EXPECT_TRUE(opened.ConsumeIfPending(*classic[1]));
    EXPECT_FALSE(opened.HasAny().Value());
}
}
}
