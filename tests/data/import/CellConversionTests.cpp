/*
 * Converts spreadsheet cells to typed values and checks which converter answers, which texts it
 * accepts and how a failure shows. A provider asks its converters in order of priority, and
 * ExpectConversions runs tables of cells through it, with nullopt for a cell that does not
 * convert. Failures take three forms: most give an empty result, a wrong enum text throws, and a
 * wrong list of references also logs an error. The last test goes through a whole row, where the
 * key matters as well.
 */
#include "data/import/BaseConverter.h"
#include "data/import/BaseJsonConverter.h"
#include "data/import/EnumConverter.h"
#include "data/import/SheetDataReferenceStrategy.h"
#include "data/import/SpreadSheetValues.h"
#include "data/import/examples/ExampleData.h"
#include "data/rewards/Reward.h"
#include "engine/json/IsoDateTime.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace Vasker::Data
{
namespace
{
using namespace testing;
using Examples::ExampleEnum;
using std::nullopt;

// Both equals Left and Right combined bit by bit, so a list of the two names has a member to
// match.
enum class Sides
{
    Left = 1,
    Right = 2,
    Both = 3
};

/// Has no JSON form.
struct Stamp
{
    int Value = 0;
};

// Value marks which converter gave the result, and the lower Rank is asked first. An empty any
// means that the type is not its concern.
template <int Value, int Rank>
struct StampConverter final : IGoogleSheetsObjectConvertStrategy
{
    int Priority() const override { return Rank; }

    std::any TryConvert(const CellType& type, const Cell&) const override
    {
        return type.Is<Stamp>() ? Stamp{Value} : std::any{};
    }
};

class CellConversionTest : public EngineTest
{
protected:
    template <class T>
    void ExpectConversions(std::initializer_list<std::pair<Cell, std::optional<T>>> cases) const
    {
        // The message names cell and type, since a failing entry has no line of its own.
        for (const auto& [cell, expected] : cases)
            EXPECT_EQ(Converters.TryConvert<T>(cell), expected) << cell.Text() << " as " << TypeName<T>();
    }

    ObjectConvertStrategyProvider Converters;
};

TEST_F(CellConversionTest, ConvertersAreFoundByPriorityAndEachProviderKeepsItsOwn)
{
    using Provider = GoogleSheetsStrategiesProvider<IGoogleSheetsObjectConvertStrategy>;
    const Provider provider;
    const Provider::Strategies found = provider.GetAllClassesFromAssembly();
    EXPECT_THAT(found, ElementsAre(Pointer(WhenDynamicCastTo<const SheetDataReferenceStrategy*>(NotNull())),
                                   Pointer(WhenDynamicCastTo<const BaseJsonConverter*>(NotNull())),
                                   Pointer(WhenDynamicCastTo<const EnumConverter*>(NotNull())),
                                   Pointer(WhenDynamicCastTo<const BaseConverter*>(NotNull()))));

    const auto late = ImportStrategyType::For<StampConverter<1, 0>>("Tests.Late", "Tests");
    // The old provider stays with the list it found first. A new one finds five converters, none
    // of them an object that the old one holds.
    EXPECT_EQ(provider.GetAllClassesFromAssembly(), found);
    EXPECT_THAT(Provider{}.GetAllClassesFromAssembly(), AllOf(SizeIs(5), Not(Contains(AnyOfArray(found)))));
}

TEST_F(CellConversionTest, ARegisteredConverterJoinsAndATieGoesByName)
{
    // Asks a temporary, so that Converters is not used until the three converters below are
    // registered.
    EXPECT_FALSE(ObjectConvertStrategyProvider{}.TryConvert<Stamp>(Cell{"owl"}));

    // The ranks are 5, 5 and 6. "Tests.A" comes last in spite of its name, and "Tests.B" wins the
    // tie against "Tests.C", which gives 2.
    const auto second = ImportStrategyType::For<StampConverter<1, 5>>("Tests.C", "Tests");
    const auto first = ImportStrategyType::For<StampConverter<2, 5>>("Tests.B", "Tests");
    const auto last = ImportStrategyType::For<StampConverter<3, 6>>("Tests.A", "Tests");
    EXPECT_EQ(Converters.TryConvert<Stamp>(Cell{"owl"}).value().Value, 2);
    // StampConverter would accept any cell, so the empty one is turned away before a converter
    // sees it.
    EXPECT_FALSE(Converters.TryConvert<Stamp>(Cell{""}));
}

TEST_F(CellConversionTest, AnEmptyCellNeverConverts)
{
    for (const Cell& empty : {Cell{}, Cell{""}})
    {
        EXPECT_FALSE(Converters.TryConvert<std::string>(empty));
        // Without this rule an empty enum cell would throw, as a blank one does.
        EXPECT_FALSE(Converters.TryConvert<ExampleEnum>(empty));
        EXPECT_FALSE(Converters.TryConvert<SheetDataReference<>>(empty));
        EXPECT_FALSE(Converters.TryConvert<SheetDataReferences<>>(empty));
    }
}

TEST_F(CellConversionTest, TextsNumbersAndFlagsAreReadAsPeopleWriteThem)
{
    // Spaces are kept, while a text in JSON quotes loses them. The word null stays a text.
    ExpectConversions<std::string>({{Cell{" an owl "}, " an owl "},
                                    {Cell{R"("quoted")"}, "quoted"},
                                    {Cell{"1.50"}, "1.50"},
                                    {Cell{"null"}, "null"},
                                    {Cell{2.5}, "2.5"}});
    // A number cell is rounded, with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The text "2.5" is refused, and so is what does not fit into an int.
    ExpectConversions<int>({{Cell{"-12"}, -12},
                            {Cell{" +007 "}, 7},
                            {Cell{2.5}, 2},
                            {Cell{3.5}, 4},
                            {Cell{true}, 1},
                            {Cell{"2.5"}, nullopt},
                            {Cell{"+-2"}, nullopt},
                            {Cell{"12 coins"}, nullopt},
                            {Cell{" "}, nullopt},
                            {Cell{"3000000000"}, nullopt},
                            {Cell{1e300}, nullopt}});
    ExpectConversions<float>({{Cell{"1e2"}, 100.0f},
                              {Cell{".5"}, 0.5f},
                              {Cell{"1,5"}, nullopt},
                              {Cell{"nan"}, nullopt},
                              {Cell{"1e60"}, nullopt}});
    // Any number other than zero would do for true, but of words just true and false are read, in
    // either case.
    ExpectConversions<bool>({{Cell{"true"}, true},
                             {Cell{"TRUE"}, true},
                             {Cell{" False"}, false},
                             {Cell{0.0}, false},
                             {Cell{std::int64_t{2}}, true},
                             {Cell{"yes"}, nullopt}});
    ExpectConversions<IsoDateTime>(
        {{Cell{"2031-05-17T08:00:00"}, IsoDateTime::Parse("2031-05-17T08:00:00").value()}, {Cell{"May"}, nullopt}});
}

TEST_F(CellConversionTest, JsonGivesListsObjectsAndRewards)
{
    // A list converts as a whole or not at all; one wrong element spoils it.
    ExpectConversions<std::vector<int>>(
        {{Cell{"[3, 1]"}, std::vector{3, 1}}, {Cell{"[3, 1"}, nullopt}, {Cell{R"([3, "one"])"}, nullopt}});
    EXPECT_EQ(Converters.TryConvert<Examples::JsonExample>(Cell{R"({"id": 4})"}).value().ID, 4);
    EXPECT_THAT(Converters.TryConvert<RewardList>(Cell{R"([{"CurrencyType": "Coin", "Amount": 5}])"}),
                Optional(ElementsAre(Pointer(WhenDynamicCastTo<const RewardCurrency*>(NotNull())))));
}

TEST_F(CellConversionTest, AnEnumerationIsReadByNameOrNumberAndAnythingElseIsAnError)
{
    // Names and numbers may be mixed in a list: "Left,2" joins 1 and 2 to 3, which is Both.
    ExpectConversions<Sides>({{Cell{"Right"}, Sides::Right},
                              {Cell{" Left "}, Sides::Left},
                              {Cell{"Left, Right"}, Sides::Both},
                              {Cell{"Left,2"}, Sides::Both},
                              {Cell{"2"}, Sides::Right}});

    // Case counts, a trailing comma is an error, and a list fails when its result has no member.
    // The single space is no empty cell, so it throws too.
    for (const char* wrong : {"example1", "Example3", "7", "Example1,", "Example1, Example2", " "})
    {
        EXPECT_THAT([&] { Converters.TryConvert<ExampleEnum>(Cell{wrong}); },
                    ThrowsMessage<ArgumentError>(StartsWith(fmt::format("ExampleEnum has no member '{}'.", wrong))));
    }
}

TEST_F(CellConversionTest, AReferenceTakesATextAndReferencesAListOfTexts)
{
    using One = SheetDataReference<SheetData>;
    using Several = SheetDataReferences<SheetData>;

    EXPECT_EQ(Converters.TryConvert<One>(Cell{"12"}).value().ID(), "12");
    // A single reference takes its text as it stands, even when it looks like JSON. A number cell
    // is not a text and gives nothing.
    EXPECT_EQ(Converters.TryConvert<One>(Cell{R"({"ID": "mill"})"}).value().ID(), R"({"ID": "mill"})");
    EXPECT_FALSE(Converters.TryConvert<One>(Cell{12.0}));
    EXPECT_THAT(Converters.TryConvert<Several>(Cell{R"(["mill", "green"])"}).value().IDs(),
                ElementsAre("mill", "green"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // The list must be JSON made up of texts alone. Otherwise the result is empty and the logged
    // error quotes the cell.
    for (const char* wrong : {"mill, green", R"(["mill", 2])"})
    {
        EXPECT_FALSE(Converters.TryConvert<Several>(Cell{wrong}));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(wrong)));
    }
}

TEST_F(CellConversionTest, ARowLowersTheKeyItIsAskedForAndSaysWhyItHasNoValue)
{
    RowCells cells;
    cells["reward"] = Cell{"15"};
    cells["name"] = Cell{"owl"};
    // Never found: the row looks for "fare" when asked for "Fare". Whoever fills the cells has to
    // use lower-case keys.
    cells["Fare"] = Cell{"3"};
    const SpreadSheetValues row{cells, Converters};

    EXPECT_EQ(row.GetValue<int>("Reward"), 15);
    EXPECT_EQ(row.TryGetValue<std::string>("NAME"), "owl");

    EXPECT_EQ(row.TryGetValue<int>("Fare"), nullopt);
    EXPECT_THROW(row.GetValue<int>("Fare"), KeyNotFound);

    // The key exists but "owl" is no int, so GetValue throws InvalidCast here and not KeyNotFound.
    // The space at the end of the message is part of the comparison.
    EXPECT_EQ(row.TryGetValue<int>("Name"), nullopt);
    EXPECT_THAT([&] { row.GetValue<int>("Name"); },
                ThrowsMessage<InvalidCast>(StrEq("Cant convert value owl with key Name in int ")));
}
}
}
