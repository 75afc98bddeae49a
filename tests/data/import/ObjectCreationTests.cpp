/*
 * Checks how an object is made from the cells of a row by a strategy that its class or a member
 * names in an attribute. A class lists its attributes in a static DeclareAttributes, the creator
 * picks the strategy from them, and the strategy turns the "Benches" cell into seats. The two
 * registered strategies multiply by different numbers, so the seat count tells which of them ran.
 */
#include "data/import/AttributeExtensions.h"
#include "data/import/BaseConverter.h"
#include "data/import/ObjectCreateStrategyAttribute.h"
#include "data/import/ObjectCreateStrategyProvider.h"
#include "data/import/SpreadSheetValues.h"
#include "data/sheets/RegisteredSheet.h"
#include "support/EngineTest.h"

namespace Vasker::Data
{
namespace
{
using namespace testing;

struct Ferry : SheetData
{
    static void DeclareAttributes(AttributeList& attributes);

    int Seats = 0;
};

/// Inherits a strategy that can't make it, and is no table.
struct CarFerry final : Ferry
{
};

struct NightFerry final : Ferry
{
    static void DeclareAttributes(AttributeList& attributes);
};

struct Raft final : SheetData
{
};

// Each argument makes a distinct type with its own typeid, which is how FerryStrategy<9> can be a
// valid strategy and still be unregistered.
template <int SeatsEachBench>
struct FerryStrategy final : IGoogleSheetObjectCreateStrategy<Ferry>
{
    std::shared_ptr<Ferry> Create(const ISpreadSheetValues& values) const override
    {
        const auto ferry = std::make_shared<Ferry>();
        ferry->Seats = values.GetValue<int>("Benches") * SeatsEachBench;
        return ferry;
    }
};

using Narrow = FerryStrategy<2>;
using Wide = FerryStrategy<5>;

void Ferry::DeclareAttributes(AttributeList& attributes)
{
    attributes.Add(ObjectCreateStrategyAttribute{typeid(Narrow)});
}

void NightFerry::DeclareAttributes(AttributeList& attributes)
{
    // Wide has to be added before the base's Narrow, since a lookup takes the first attribute of
    // the kind it asks for.
    attributes.Add(ObjectCreateStrategyAttribute{typeid(Wide)});
    Ferry::DeclareAttributes(attributes);
}

RowCells Benches(const char* count)
{
    RowCells cells;
    // The key is in lower case although the strategy asks for "Benches"; the lookup still finds
    // it.
    cells["benches"] = Cell{count};
    return cells;
}

AttributeList MemberMadeBy(const std::type_info* strategy)
{
    FromSpreadSheetAttribute attribute{"Ferries", "A1", "C9"};
    attribute.ObjectCreateStrategyType = strategy;
    return AttributeList{}.Add(attribute);
}

class ObjectCreationTest : public EngineTest
{
protected:
    // The strategies are registered before a test uses the creator, because an attribute that
    // names an unregistered one throws InvalidCast.
    ImportStrategyType NarrowType = ImportStrategyType::For<Narrow>("Tests.Narrow", "Tests");
    ImportStrategyType WideType = ImportStrategyType::For<Wide>("Tests.Wide", "Tests");
    ObjectConvertStrategyProvider Converters;
    ObjectCreateStrategyProvider Creator{Converters};
};

TEST_F(ObjectCreationTest, AClassIsMadeByTheStrategyThatItNamesAndByNoOther)
{
    // Ferry names Narrow, so 3 benches give 3 * 2 = 6 seats. CarFerry inherits that name, but
    // Narrow makes a plain Ferry, which is no CarFerry, so the result is null.
    EXPECT_THAT(Creator.TryCreate<Ferry>(Benches("3")), Pointee(Field(&Ferry::Seats, 6)));
    EXPECT_THAT(Creator.TryCreate<CarFerry>(Benches("3")), IsNull());
    EXPECT_THAT(Creator.TryCreate<Raft>(Benches("3")), IsNull());
}

TEST_F(ObjectCreationTest, AFailureOfTheStrategyIsLogged)
{
    EXPECT_THAT(Creator.TryCreate<Ferry>(Benches("many")), IsNull());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cant convert value many with key Benches")));
}

TEST_F(ObjectCreationTest, AMemberNeedsAStrategyOfItsOwnWhichItsTypeThenKeeps)
{
    // The overload for a member doesn't fall back on the strategy of the class: without a strategy
    // in the member's own attributes the result is null, although Ferry names Narrow.
    EXPECT_THAT(Creator.TryCreate<Ferry>(AttributeList{}, Benches("3")), IsNull());
    EXPECT_THAT(Creator.TryCreate<Ferry>(MemberMadeBy(nullptr), Benches("3")), IsNull());

    EXPECT_THAT(Creator.TryCreate<Ferry>(MemberMadeBy(&typeid(Wide)), Benches("3")), Pointee(Field(&Ferry::Seats, 15)));
    // The class overload would give 1 * 2 = 2 seats on a fresh creator. It gives 5 because the
    // call above made this creator keep Wide for Ferry, so the order of these two checks matters.
    EXPECT_THAT(Creator.TryCreate<Ferry>(Benches("1")), Pointee(Field(&Ferry::Seats, 5)));
}

TEST_F(ObjectCreationTest, AnAttributeRefusesAClassThatIsNoRegisteredCreateStrategy)
{
    EXPECT_THAT([] { ObjectCreateStrategyAttribute{typeid(BaseConverter)}; },
                ThrowsMessage<InvalidCast>(StrEq("BaseConverter is not a IGoogleSheetObjectCreateStrategy")));
    EXPECT_THROW(ObjectCreateStrategyAttribute{typeid(FerryStrategy<9>)}, InvalidCast);
    // This attribute accepts any type when it is built and checks it in CreateStrategy, unlike
    // ObjectCreateStrategyAttribute, whose constructor throws.
    EXPECT_THROW(SpreadSheetAttribute{.ObjectCreateStrategyType = &typeid(Raft)}.CreateStrategy(), InvalidCast);
    EXPECT_THROW(SpreadSheetAttribute{}.CreateStrategy(), std::logic_error);
}

TEST_F(ObjectCreationTest, AClassHasItsOwnAttributesBeforeThoseOfItsBase)
{
    // Two attributes of one kind are registered here, and the first, "Ferries", is the one that
    // lookups return. CarFerry has no registration and gets its base's name.
    const RegisteredSheet<Ferry> ferries{
        "Tests.Ferry", "Tests", {.SheetName = "Ferries"}, SpreadSheetAttribute{.SheetName = "Spare"}};
    const RegisteredSheet<NightFerry> nightFerries{"Tests.NightFerry", "Tests", {.SheetName = "Night"}};

    const auto sheet = &SpreadSheetAttribute::SheetName;
    EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, Ferry>(sheet)), "Ferries");
    EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, CarFerry>(sheet)), "Ferries");
    EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, NightFerry>(sheet)), "Night");
    EXPECT_EQ((GetAttributeValue<SpreadSheetAttribute, Raft>(sheet)), "");

    const auto strategy = [](const ObjectCreateStrategyAttribute& attribute) { return &attribute.StrategyType(); };
    EXPECT_EQ((GetAttributeValue<ObjectCreateStrategyAttribute, NightFerry>(strategy)), &typeid(Wide));
    EXPECT_TRUE((HasAttribute<ObjectCreateStrategyAttribute, CarFerry>()));
    EXPECT_FALSE((HasAttribute<SheetRangeAttribute, Ferry>()));
}
}
}
