/*
 * Checks how a table turns JSON or a list of rows into keyed rows, and how an ordered collection
 * built from it answers questions about positions and neighbours. Contents are replaced as a
 * whole, while rows already handed out keep their values. Much here depends on the difference
 * between the key a row is filed under and the ID the row itself carries, so the shared table has
 * one row in which they differ.
 */
#include "TestRows.h"
#include "data/episodes/ItemData.h"
#include "data/sheets/OrderedSheetDataCollection.h"
#include "data/sheets/SerializationStrategy.h"
#include "data/sheets/SheetDataProviderExtensions.h"
#include "data/sheets/SpreadSheetConfigContainer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/Sheets.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

class SheetContainerTest : public EngineTest
{
protected:
    // The keys are not in alphabetical order, so sorting would be noticed. The row "bridge" calls
    // itself "old bridge", which separates lookups by key from lookups by ID.
    const std::shared_ptr<SpreadSheetDataContainer<StopRow>> Stops = SheetOf<StopRow>(R"({
        "mill": {"ID": "mill", "Fare": 3, "Note": "not a column"},
        "bridge": {"ID": "old bridge"},
        "green": {"ID": "green", "Fare": 1}})");
};

TEST_F(SheetContainerTest, KeepsRowsInTheOrderOfTheFileAndFindsThemByKey)
{
    EXPECT_THAT(KeysOf(Stops->SheetData()), ElementsAre("mill", "bridge", "green"));
    EXPECT_EQ(Stops->Data()[1]->ID(), "old bridge");
    EXPECT_EQ(GetValue(*Stops, "mill")->Fare, 3);
    EXPECT_TRUE(ContainsKey(*Stops, "bridge"));
    // The text is the row's ID and not its key, so nothing is found. TryGetValue answers null
    // where GetValue throws.
    EXPECT_EQ(TryGetValue(*Stops, "old bridge"), nullptr);
    EXPECT_THAT([&] { GetValue(*Stops, "Mill"); },
                ThrowsMessage<KeyNotFound>(AllOf(HasSubstr("StopRow"), HasSubstr("Mill"))));
    EXPECT_TRUE(SheetOf<StopRow>("{}")->SheetData().empty());
}

TEST_F(SheetContainerTest, LeavesOutANullRow)
{
    LogCapture warnings{LogLevel::Warning};
    const auto stops = SheetOf<StopRow>(R"({"mill": {}, "ford": null, "green": {}})");
    const OrderedSheetDataCollection<StopRow> ordered{*stops};

    EXPECT_THAT(KeysOf(stops->SheetData()), ElementsAre("mill", "green"));
    // The null row takes up no position: "green" is third in the file but has index 1.
    EXPECT_EQ(ordered.GetById("green")->Index(), 1);
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("'ford' of StopRow")));
}

TEST_F(SheetContainerTest, TakesTheContentsOfItsOwnClassAlone)
{
    LogCapture lines{LogLevel::Info};
    // The other table is empty, so it is refused for its class and not for anything it holds.
    EXPECT_FALSE(Stops->InsertData(SheetOf<ItemData>("{}").get()));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[GoogleSheetsProvider] Insert data is not a SpreadSheetDataContainer<StopRow>!"));

    // Inserting a table into itself must not empty it first; the count stays at 3.
    EXPECT_TRUE(Stops->InsertData(Stops.get()));
    EXPECT_THAT(lines.Take(), ElementsAre("[GoogleSheetsProvider] Insert data: StopRow count 3"));
}

TEST_F(SheetContainerTest, OtherContentsShowByIdButLeaveKeptRowsAndPositionsAsTheyWere)
{
    const SheetRow<StopRow> kept = GetValue(*Stops, "mill");
    const OrderedSheetDataCollection<StopRow> ordered{*Stops};

    // Brings in new rows and does not edit the old ones, so the kept row still costs 3.
    Stops->InsertData(SheetOf<StopRow>(R"({"mill": {"Fare": 9}})").get());

    EXPECT_EQ(kept->Fare, 3);
    EXPECT_THAT(Stops->Data(), SizeIs(1));
    // A lookup by ID goes to the table's present contents, while positions remain those from when
    // the collection was built. The kept row therefore still has a next one, although the table is
    // down to a single row.
    EXPECT_EQ(ordered.GetById("mill")->Fare, 9);
    EXPECT_EQ(ordered.TryGetNext(*kept)->ID(), "old bridge");
}

// A row without an ID, which has to be given a key by counting.
struct Note : ISheetData
{
    void DeclareMembers(JsonMembers&) {}
};

struct NamedNote final : Note, ISheetDataID
{
    const std::string& ID() const override { return Name; }

    std::string Name = "a";
};

TEST_F(SheetContainerTest, KeysAListOfRowsByIdOrByCountAndRefusesABadListWhole)
{
    using Values = ISheetDataProviderInternal::Values;
    const auto plain = std::make_shared<Note>();
    const auto named = std::make_shared<NamedNote>();
    SpreadSheetDataContainer<Note> notes;

    // Counting covers the rows without an ID alone: the third row gets "1" and not "2", because
    // the named one between them uses its own "a".
    notes.InsertData(Values{plain, named, plain});

    // Both bad lists are refused before anything changes, even the second, whose first row is
    // acceptable. The final check finds the keys of the earlier insert.
    EXPECT_THROW(notes.InsertData(Values{named, named}), DuplicateKey);
    EXPECT_THAT([&] { notes.InsertData(Values{plain, Stops->Data()[0]}); },
                ThrowsMessage<InvalidCast>("Insert data is not a list of Note!"));
    EXPECT_THAT(KeysOf(notes.SheetData()), ElementsAre("0", "a", "1"));
}

TEST_F(SheetContainerTest, ASingleObjectTableTakesExactlyOneObject)
{
    using Values = ISheetDataProviderInternal::Values;
    const auto config = std::make_shared<WeatherConfig>();
    SpreadSheetConfigContainer<WeatherConfig> weather;

    // Nothing, too many, and one object of the wrong class all give the same message.
    for (const Values& wrong : {Values{}, Values{config, config}, Values{Stops->Data()[0]}})
        EXPECT_THAT([&] { weather.InsertData(wrong); },
                    ThrowsMessage<InvalidCast>("Insert data is not WeatherConfig!"));
    weather.InsertData(Values{config});
    EXPECT_EQ(weather.Config(), config);
    EXPECT_EQ(weather.Write().Text(), R"({"config":{"Wind":0}})");
}

TEST_F(SheetContainerTest, WritesAFileThatReadsBack)
{
    const JsonSerializationStrategy json;
    const SerializedSheetDataContainer file =
        json.SerializeObject(*SheetOf<StopRow>(R"({"z": {"ID": "z", "Fare": 2}, "a": {"ID": "a"}})"));

    // Rows keep the order of the file, with "z" before "a", and a column that was left out is
    // written with its default, here a Fare of 0.
    EXPECT_EQ(file.Content, R"({"sheetData":{"z":{"ID":"z","Fare":2},"a":{"ID":"a","Fare":0}}})");
    EXPECT_EQ(json.DeserializeObject(file)->Write().Text(), file.Content);
}

TEST_F(SheetContainerTest, AnOrderedCollectionFindsPositionsByRowIdOrByTheVeryRow)
{
    const OrderedSheetDataCollection<StopRow> ordered{*Stops};
    const SheetRow<StopRow> bridge = ordered.GetById("bridge");

    EXPECT_EQ(bridge->Index(), 1);
    EXPECT_EQ(ordered.GetByIndex(1), bridge);
    // IndexOf goes by the row's own ID, unlike GetById, which goes by the key. The same row is
    // thus "bridge" to one and "old bridge" to the other.
    EXPECT_EQ(ordered.IndexOf("old bridge"), 1);
    EXPECT_EQ(ordered.IndexOf("bridge"), -1);
    EXPECT_EQ(ordered.IndexOf(*bridge), 1);
    // A copy with equal values is still not the row in the collection. Rows are recognised by
    // identity, not by content.
    EXPECT_EQ(ordered.IndexOf(StopRow{*bridge}), -1);
    EXPECT_THAT([&] { ordered.GetById("ford"); },
                ThrowsMessage<KeyNotFound>("Data item with ID 'ford' was not found."));
    for (const int index : {-1, 3})
        EXPECT_THAT([&] { ordered.GetByIndex(index); },
                    ThrowsMessage<ArgumentOutOfRange>("Index is out of range. (Parameter 'index')"));
}

TEST_F(SheetContainerTest, OnlyRowsOfAnOrderedCollectionHaveNeighbours)
{
    const OrderedSheetDataCollection<StopRow> ordered{*Stops};
    const auto& rows = ordered.DataList();
    // Index, previous row, next row. The positions just outside the list, -1 and 3, have no
    // neighbours at all, even though row 0 or row 2 would be next to them.
    const std::tuple<int, SheetRow<StopRow>, SheetRow<StopRow>> cases[]{{-1, nullptr, nullptr},
                                                                        {0, nullptr, rows[1]},
                                                                        {1, rows[0], rows[2]},
                                                                        {2, rows[1], nullptr},
                                                                        {3, nullptr, nullptr}};

    for (const auto& [index, previous, next] : cases)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(ordered.TryGetPrevious(index), previous);
        EXPECT_EQ(ordered.TryGetNext(index), next);
    }
    EXPECT_EQ(ordered.TryGetPrevious(*rows[2]), rows[1]);
    EXPECT_TRUE(ordered.HasPrevious(*rows[2]));
    EXPECT_FALSE(ordered.HasNext(*rows[2]));
    // A row that never belonged to the collection has no neighbours, and asking is not an error.
    EXPECT_FALSE(ordered.HasNext(StopRow{}));
}
}
}
