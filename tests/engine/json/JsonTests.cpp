/*
 * The first tests check which texts Json accepts and what it writes, the others how IsoDateTime
 * turns text into a time and back. A SimulatedClock with a set UTC offset stands in for the
 * device's time zone, so the expected wall clock times are fixed.
 */
#include "engine/device/simulated/SimulatedClock.h"
#include "engine/json/IsoDateTime.h"
#include "engine/json/JsonMapping.h"

#include <gmock/gmock.h>

namespace Vasker::Engine
{
namespace
{
using namespace std::chrono;

// Members keep their order instead of being sorted. The long number is the lowest 64-bit integer
// and must stay an integer to come back digit for digit.
TEST(JsonTest, WritesBackWhatItReadInTheSameOrder)
{
    const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"é\n\"","big":-9223372036854775808,"none":[]})";

    EXPECT_EQ(Json::Parse(text).Text(), text);
    EXPECT_EQ(Json::Parse(R"({"b":1,"a":"x"})").IndentedText(), "{\n  \"b\": 1,\n  \"a\": \"x\"\n}");
}

TEST(JsonTest, RefusesWhatIsNotOneSoundValue)
{
    // The length of 5 is needed because a plain literal would end at the zero byte and leave a
    // valid {}. After \xC3, UTF-8 needs a continuation byte, which \x28 is not. 1e999 is beyond a
    // double, and the last text must throw instead of using up the stack.
    const std::string cases[] = {"",
                                 R"({"a":1)",
                                 "{} {}",
                                 std::string{"{}\0{}", 5},
                                 "\"\xC3\x28\"",
                                 "1e999",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : cases)
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

TEST(JsonTest, ReadsACompleteValueOffTheFrontOfADamagedText)
{
    using namespace std::string_view_literals;
    // Reading stops at the closing brace, so the bytes behind it do not matter. The sv suffix
    // keeps the zero byte in the text.
    EXPECT_EQ(Json::TryParseFirst("{\"a\":[1]},\xFF\0{"sv), Json::Parse(R"({"a":[1]})"));

    for (const std::string_view text : {""sv, R"({"a":[1])"sv, "{\"a\":1\0}"sv, ",{}"sv})
        EXPECT_EQ(Json::TryParseFirst(text), std::nullopt) << text;
}

// A byte that is not UTF-8 becomes the replacement character U+FFFD, and NaN, which JSON cannot
// express, becomes null. The float is written as 0.1, without the extra digits it would show as a
// double.
TEST(JsonTest, AlwaysWritesValidText)
{
    EXPECT_EQ(Json{"a\xFF"}.Text(), "\"a\xEF\xBF\xBD\"");
    EXPECT_EQ(ToJson(std::vector{0.1f, std::numeric_limits<float>::quiet_NaN()}).Text(), "[0.1,null]");
}

TEST(IsoDateTimeTest, KeepsTheKindOfTime)
{
    using Zone = IsoDateTime::Zone;
    const local_days day{2032y / February / 29};
    // Checked in both directions. An offset of zero stays +00:00 and does not turn into Z, a time
    // without a suffix gets none, and -03:30 is -210 minutes. One tick is the seventh decimal, 100
    // nanoseconds.
    const std::pair<const char*, IsoDateTime> cases[] = {
        {"2032-02-29T00:00:00+01:00", {day, Zone::Local, 1h}},
        {"2032-02-29T00:00:00+00:00", {day, Zone::Local}},
        {"2032-02-29T23:59:10.025-03:30", {day + 23h + 59min + 10s + 25ms, Zone::Local, -210min}},
        {"2032-02-29T00:00:00.0000001Z", {day + IsoDateTime::Ticks{1}, Zone::Utc}},
        {"0001-01-01T00:00:00", {local_days{1y / January / 1}}},
    };
    for (const auto& [text, time] : cases)
    {
        EXPECT_EQ(FromJson<IsoDateTime>(Json{text}), time) << text;
        EXPECT_EQ(time.Text(), text);
    }
}

TEST(IsoDateTimeTest, ConvertsToAndFromTheDevicesWallClock)
{
    SimulatedClock clock;
    clock.SetUtcOffset(1h);
    const LocalTime midnight = local_days{2031y / May / 17};
    // value() throws if the text cannot be parsed, so an empty result means that the time was read
    // but has no Instant, as for the year 9999.
    const auto local = [&clock](const char* text) -> std::optional<LocalTime> {
        const std::optional<Instant> instant = IsoDateTime::Parse(text).value().ToInstant(clock);
        return instant ? std::optional{clock.ToLocal(*instant)} : std::nullopt;
    };

    EXPECT_EQ(IsoDateTime::OfInstant(clock.FromLocal(midnight), clock).Text(), "2031-05-17T00:00:00+01:00");
    // Midnight at +03:00 is 21:00 UTC, which a device at +01:00 shows as 22:00 the day before.
    EXPECT_EQ(local("2031-05-17T00:00:00+03:00"), midnight - 2h);
    EXPECT_EQ(local("2031-05-17T00:00:00Z"), midnight + 1h);
    EXPECT_EQ(local("2031-05-17T00:00:00"), midnight);
    EXPECT_EQ(local("9999-12-31T00:00:00Z"), std::nullopt);
}

// At 01:00 UTC the offset falls from two hours to one, so half an hour before and half an hour
// after both read 02:30. The written offset alone tells them apart.
TEST(IsoDateTimeTest, KeepsAnInstantInTheHourThatTheClocksRepeat)
{
    const Instant change = sys_days{2031y / October / 26} + 1h;
    SimulatedClock clock;
    clock.SetUtcOffset(2h);
    clock.SetUtcOffset(1h, change);

    EXPECT_EQ(IsoDateTime::OfInstant(change - 30min, clock).Text(), "2031-10-26T02:30:00+02:00");
    EXPECT_EQ(IsoDateTime::OfInstant(change + 30min, clock).Text(), "2031-10-26T02:30:00+01:00");
    EXPECT_EQ(IsoDateTime::Parse("2031-10-26T02:30:00+01:00")->ToInstant(clock), change + 30min);
}

TEST(IsoDateTimeTest, RefusesOtherFormsAndTimesThatDoNotExist)
{
    // 2031 is not a leap year, hour 24 and year 0 are refused, and an offset needs two-digit hours
    // and minutes below 60.
    for (const char* text : {"", "2031-05-17", "2031-02-29T00:00:00", "2031-05-17T24:00:00", "0000-01-01T00:00:00",
                             "2031-05-17T00:00:00.", "2031-05-17T00:00:00+1", "2031-05-17T00:00:00+01:60"})
        EXPECT_THROW(FromJson<IsoDateTime>(Json{text}), JsonError) << text;
}
}
}
