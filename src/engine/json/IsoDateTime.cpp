/*
 * Converts between ISO 8601 text, the fields of IsoDateTime and instants. Parse works from front
 * to back: 19 characters of date and time, a fraction if there is one, and then nothing, "Z" or an
 * offset. The shape of each part is checked with Matches before NumberAt reads it, so std::stoi
 * meets nothing but digits. Time holds what the clock showed, so UTC is Time less UtcOffset.
 */
#include "engine/json/IsoDateTime.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vasker::Engine
{
namespace
{
using namespace std::chrono;

constexpr std::string_view Digits = "0123456789";
constexpr std::size_t FractionDigits = 7;

/// A "0" in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern)
{
    // Also false when the lengths differ, so a pattern fixes the length of the text.
    return std::ranges::equal(text, pattern, [](char found, char wanted) {
        return wanted == '0' ? Digits.find(found) != std::string_view::npos : found == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length = 2)
{
    return std::stoi(std::string{text.substr(start, length)});
}

std::optional<local_seconds> ParseClock(std::string_view text)
{
    if (!Matches(text, "0000-00-00T00:00:00"))
        return std::nullopt;
    const year_month_day date = year{NumberAt(text, 0, 4)} / NumberAt(text, 5) / NumberAt(text, 8);
    const hours hour{NumberAt(text, 11)};
    const minutes minute{NumberAt(text, 14)};
    const seconds second{NumberAt(text, 17)};
    // ok() refuses days such as February 30 but accepts the year 0. A leap second, written as 60,
    // is refused too.
    if (!date.ok() || date.year() < 1y || hour > 23h || minute > 59min || second > 59s)
        return std::nullopt;
    return local_days{date} + hour + minute + second;
}

/// Takes the fraction, if there is one, off the front of `text`.
IsoDateTime::Ticks TakeFraction(std::string_view& text)
{
    // A dot without a digit after it stays in `text`, where Parse then refuses it.
    if (!Matches(text.substr(0, 2), ".0"))
        return {};
    // From ".25+01:00" this takes "25" and leaves "+01:00"; padded to "2500000", it is a quarter
    // of a second in ticks. Digits after the seventh are cut off, not rounded.
    std::string digits{text.substr(1, text.find_first_not_of(Digits, 1) - 1)};
    text.remove_prefix(digits.size() + 1);
    digits.resize(FractionDigits, '0');
    return IsoDateTime::Ticks{std::stoi(digits)};
}

std::optional<minutes> ParseOffset(std::string_view text)
{
    if (!Matches(text, "+00:00") && !Matches(text, "-00:00"))
        return std::nullopt;
    const hours hour{NumberAt(text, 1)};
    const minutes minute{NumberAt(text, 4)};
    if (hour > 23h || minute > 59min)
        return std::nullopt;
    // The sign covers the minutes as well: "-03:30" is -210 minutes.
    return text.front() == '-' ? -(hour + minute) : hour + minute;
}
}

std::optional<IsoDateTime> IsoDateTime::Parse(std::string_view text)
{
    const std::string_view clockText = text.substr(0, 19);
    const std::optional<local_seconds> clock = ParseClock(clockText);
    if (!clock)
        return std::nullopt;

    text.remove_prefix(clockText.size());
    // TakeFraction shortens `text`, so the zone can only be looked at after this.
    const local_time<Ticks> time = *clock + TakeFraction(text);
    if (text.empty() || text == "Z")
        return IsoDateTime{time, text.empty() ? Zone::Unstated : Zone::Utc};
    if (const std::optional<minutes> offset = ParseOffset(text))
        return IsoDateTime{time, Zone::Local, *offset};
    return std::nullopt;
}

IsoDateTime IsoDateTime::OfInstant(Instant instant, const IClock& clock)
{
    // The text has no room for seconds in an offset. The same rounded value is added to Time and
    // stored, so ToInstant comes back to the instant, to the tick.
    const auto offset = round<minutes>(clock.UtcOffsetAt(instant));
    return {local_time<Ticks>{floor<Ticks>(instant.time_since_epoch()) + offset}, Zone::Local, offset};
}

std::optional<Instant> IsoDateTime::ToInstant(const IClock& clock) const
{
    if (Time < local_days{1700y / January / 1} || Time >= local_days{2200y / January / 1})
        return std::nullopt;
    // Utc needs no case of its own, as Parse leaves its offset at zero. Midnight at +01:00 becomes
    // 23:00 UTC of the day before.
    return Kind == Zone::Unstated ? clock.FromLocal(Time) : Instant{Time.time_since_epoch() - UtcOffset};
}

std::string IsoDateTime::Text() const
{
    // Rounds down even before 1970, where times are negative, so the time of day never is.
    const local_days midnight = floor<days>(Time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{Time - midnight};
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (const auto fraction = clock.subseconds().count(); fraction != 0)
    {
        // Padded to seven digits first: 25 ticks are ".0000025", and 2500000 become ".2500000" and
        // then ".25".
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }

    if (Kind != Zone::Local)
        return Kind == Zone::Utc ? text + 'Z' : text;
    // Keeps the sign apart from the hours and minutes, so an offset of -30 minutes is written
    // "-00:30".
    const hh_mm_ss offset{UtcOffset};
    return fmt::format("{}{}{:02}:{:02}", text, offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

void JsonConverter<IsoDateTime>::Read(const JsonReader& json, IsoDateTime& value)
{
    const auto* text = json.Value().As<std::string>();
    const std::optional<IsoDateTime> parsed = text ? IsoDateTime::Parse(*text) : std::nullopt;
    if (!parsed)
        json.FailAsNot("a date and time");
    value = *parsed;
}
}
