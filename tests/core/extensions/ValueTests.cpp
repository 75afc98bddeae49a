/*
 * Checks the small helpers for values: boxes and vectors, styles and colours, text, times, random
 * choice and cancellation sources. Most tests compare results with figures worked out by hand.
 * Those on chance draw many times from a generator with a fixed seed and compare frequencies, so a
 * run can be repeated exactly. The tests on cancellation use the engine fixture, which also
 * collects errors that listeners throw.
 */
#include "core/errors/Errors.h"
#include "core/extensions/BoundsExtensions.h"
#include "core/extensions/CancellationTokenSourceExtensions.h"
#include "core/extensions/CollectionsExtensions.h"
#include "core/extensions/ColorExtensions.h"
#include "core/extensions/ContainerUtils.h"
#include "core/extensions/ElementStyleExtensions.h"
#include "core/extensions/RandomUtilsExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/TimeSpanExtensions.h"
#include "core/extensions/TimeUtils.h"
#include "core/extensions/VectorExtensions.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <list>

namespace Vasker::Core
{
namespace
{
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

TEST(GeometryTest, BoxesCombineWithoutTheOriginCreepingIn)
{
    const Bounds boxes[] = {{{10, 10, 1}, {1, 1, 1}}, {{14, 7, 1}, {1, 2, 0}}};
    // The boxes reach from (9, 9, 0) to (11, 11, 2) and from (13, 5, 1) to (15, 9, 1). Together
    // that is (9, 5, 0) to (15, 11, 2), with its centre at (12, 8, 1). Starting the union from an
    // empty box at the origin would stretch it to 0.
    EXPECT_EQ(CombineBounds(boxes), (Bounds{{12, 8, 1}, {3, 3, 1}}));
    EXPECT_EQ(CombineBounds({}), Bounds{});
    EXPECT_EQ(WithCenter(boxes[1], {2, 3}), (Bounds{{2, 3, 1}, {1, 2, 0}}));
}

TEST(GeometryTest, VectorsChangeInOneComponentAndHaveAMean)
{
    EXPECT_EQ(AddY(AddX(WithZ(WithY(WithX(Vector3{9}, 1), 2), 3), 10), 20), Vector3(11, 22, 3));
    EXPECT_EQ(AddY(AddX(WithY(WithX(Vector2{9}, 1), 2), 10), 20), Vector2(11, 22));

    // This is the mean of the points, not the middle of the box around them, which would be (1.5,
    // 3).
    EXPECT_EQ(GetCenter(std::vector<Vector2>{{0, 0}, {3, 0}, {0, 6}}), Vector2(1, 2));
    EXPECT_THROW(GetCenter({}), ArgumentError);
}

TEST(StyleTest, EachSetterFillsItsOwnFourValues)
{
    const Color red{1, 0, 0, 1};
    ElementStyle style;
    // The calls run from the inside out, each passing the style on to the next. The check reads
    // the variable itself, so the setters must change it and not a copy.
    SetBorderColor(SetBorderSize(SetBorderRadius(SetPaddings(SetMargins(style, 1), 2), 3), 4), red);

    const auto four = [](auto value) { return FieldsAre(value, value, value, value); };
    EXPECT_THAT(style, FieldsAre(four(1.0f), four(2.0f), four(3.0f), four(4.0f), four(red)));
}

TEST(StyleTest, TextThatIsNoColourGivesMagenta)
{
    EXPECT_EQ(WithAlpha(ParseHtmlStringToColor("#00FF00"), 0.5f), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(ParseHtmlStringToColor("00FF00"), (Color{1, 0, 1, 1}));
}

TEST(TextTest, SnakeCasePartsAtEveryCapitalButTheFirst)
{
    // A digit starts no new part, and a letter of several bytes such as é must come through
    // unharmed.
    const std::pair<const char*, const char*> cases[] = {
        {"MissionStarted", "mission_started"}, {"ABC", "a_b_c"}, {"", ""}, {"café2Go", "café2_go"}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ToSnakeCase(input), expected);
}

TEST(TextTest, SpansShowWholeMinutesAndSeconds)
{
    // Fractions are cut off, not rounded, and whole hours are dropped: 25 h and 61 s leave 1:01.
    // Negative and infinite spans show as zero.
    const std::pair<Seconds, const char*> cases[] = {{65s, "1:05"},       {9.99s, "0:09"}, {3599s, "59:59"},
                                                     {25h + 61s, "1:01"}, {-5s, "0:00"},   {Seconds{INFINITY}, "0:00"}};
    for (const auto& [span, expected] : cases)
        EXPECT_EQ(ToStringMinutesAndSeconds(span), expected);
    EXPECT_EQ(ToStringMinutesAndSeconds(600), "10:00");
}

class UnixTimeTest : public testing::Test
{
protected:
    UnixTimeTest() { Clock.SetUtcOffset(2h); }

    /// The time on the wall, counted from 1970.
    auto Read(std::string_view body) const { return UnixTimeStampToDateTime(body, Clock).time_since_epoch(); }

    SimulatedClock Clock;
};

TEST_F(UnixTimeTest, IsFoundByItsPlaceAndPutOnTheWallClock)
{
    // The reader doesn't parse JSON: it cuts 13 characters from the front, the length of the key
    // with its brace and colon, and one from the end. Hence the third case, whose first 13
    // characters are plain words. The offset of two hours is then added.
    EXPECT_EQ(Read(R"({"timestamp":1800000000})"), 1'800'000'000s + 2h);
    EXPECT_EQ(Read(R"({"timestamp": 1800000000.1 })"), 1'800'000'000s + 2h + 100ms);
    EXPECT_EQ(Read("any thirteen -1e3?"), -1000s + 2h);
}

TEST_F(UnixTimeTest, BodyTooShortToCutIsLoggedAndReadAsItIs)
{
    LogCapture lines{LogLevel::Info};
    // Ten characters are too few to cut and are read whole. Thirteen are just what the cut takes
    // from the front, so no number remains and the call fails.
    EXPECT_EQ(Read("1800000000"), 1'800'000'000s + 2h);
    EXPECT_THROW(Read("1800000000.00"), ArgumentError);
    EXPECT_THAT(lines.Take(), ElementsAre("TIME1800000000", "TIME"));
}

TEST_F(UnixTimeTest, FailsForWhatIsNoNumberNotFiniteOrOutOfRange)
{
    // 1e999 is too large for a double, while 1e300 fits one but no clock. The wrapping is 14
    // characters long, so even the empty number gets as far as the cut.
    for (const std::string number : {"", " ", "soon", "12,5", "1 2", "0x10", "NaN", "Infinity", "-inf", "1e999",
                                     "1e300", "-1e18", "1800000000000", "9000000000", "-9000000000"})
        EXPECT_THROW(Read(R"({"timestamp":)" + number + "}"), ArgumentError) << number;
}

class ChanceTest : public testing::Test
{
protected:
    /// Expects `draw` to give that many different results, each about as often as the others.
    static void ExpectEven(int outcomes, auto draw)
    {
        std::map<decltype(draw()), int> counts;
        for (int round = 0; round < outcomes * 1000; ++round)
            ++counts[draw()];
        // Each outcome is expected 1000 times. The margin of 100 is more than three standard
        // deviations, which are about 30 at most here. SizeIs also catches an outcome that never
        // comes or one too many.
        EXPECT_THAT(counts, AllOf(SizeIs(outcomes), Each(Pair(testing::_, AllOf(Gt(900), Lt(1100))))));
    }

    Random Chance{7};
    const std::vector<int> Three{1, 2, 3};
};

TEST_F(ChanceTest, EveryElementIsPickedAsOftenWithOrWithoutIndices)
{
    const std::list<int> linked{1, 2, 3};
    ExpectEven(3, [&] { return GetRandomElement(Three, Chance).value(); });
    ExpectEven(3, [&] { return GetRandomElement(linked, Chance).value(); });

    EXPECT_EQ(GetRandomElement(std::vector<int>{}, Chance), std::nullopt);
    EXPECT_EQ(GetRandomElement(std::list<int>{}, Chance), std::nullopt);
}

TEST_F(ChanceTest, EveryOrderComesAsOften)
{
    // Two out of three in order make 3 * 2 = 6 results, and a full shuffle 3! = 6.
    ExpectEven(6, [&] { return GetRandomElements(Three, 2, Chance); });
    ExpectEven(6, [&] {
        std::vector<int> list = Three;
        Shuffle(list, Chance);
        return list;
    });

    EXPECT_THAT(GetRandomElements(Three, 10, Chance), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(GetRandomElements(Three, -1, Chance), IsEmpty());
}

TEST_F(ChanceTest, PointsFillTheShrunkenMap)
{
    const auto cellOfAPoint = [&](bool centered, const Rect& area) {
        const Vector2 point = RandomPointInside({100, 40}, 0.5f, centered, Chance);
        EXPECT_TRUE(area.Contains(point));
        // Splits the area into three by three cells: in the centred area x = 10 gives (10 + 25) /
        // 50 * 3 = 2.1, so column 2. A point on the far edge would land in a cell 3 and fail the
        // count of nine.
        const Vector2 cell = glm::floor((point - area.Min) / area.Size() * 3.0f);
        return std::pair{cell.x, cell.y};
    };
    // Half of 100 by 40 is 50 by 20, lying around the origin or around the middle of the map at
    // (50, 20).
    ExpectEven(9, [&] { return cellOfAPoint(true, {{-25, -10}, {25, 10}}); });
    ExpectEven(9, [&] { return cellOfAPoint(false, {{25, 10}, {75, 30}}); });
}

using CancellationTest = EngineTest;

TEST_F(CancellationTest, ReplacingASourceCancelsTheOldOneAndLinksTheNew)
{
    std::optional<CancellationTokenSource> source;
    source = CancelAndCreate(source);
    // The token is kept because its source is about to be replaced, and it must still tell of the
    // cancellation.
    const CancellationToken first = source->Token();

    CancellationTokenSource outer;
    source = CancelAndCreateLinkedTokenSource(source, {outer.Token()});
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(source->IsCancellationRequested());

    outer.Cancel();
    EXPECT_TRUE(source->IsCancellationRequested());
    CancelAndDispose(source);
    EXPECT_FALSE(source);
}

TEST_F(CancellationTest, ListenerMayDestroyTheOwnerAndFail)
{
    auto owner = std::make_unique<std::optional<CancellationTokenSource>>(std::in_place);
    // The listener destroys the very optional that is being emptied, so the source has to be moved
    // out of it before it is cancelled. The error is reported to the engine and does not reach the
    // caller.
    const Subscription listening = (*owner)->Token().Register([&] {
        owner.reset();
        throw std::runtime_error{"jammed"};
    });

    CancelAndDispose(*owner);
    EXPECT_FALSE(owner);
    EXPECT_THAT(TakeErrors(), ElementsAre("jammed"));
}
}
}
