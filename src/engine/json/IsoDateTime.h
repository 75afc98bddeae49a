#pragma once

#include "engine/device/Clock.h"
#include "engine/json/JsonReader.h"

#include <chrono>
#include <optional>

namespace Vasker::Engine
{
/// A date and time as ISO 8601 writes it: "2031-05-17T00:00:00.25+01:00".
struct IsoDateTime
{
    /// The seven digits that a fraction of a second may have.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    enum class Zone
    {
        /// The text does not say whose clock it was.
        Unstated,
        Utc,
        /// A clock that is UtcOffset ahead of UTC.
        Local
    };

    /// Absent for any other form, and for a day or time that does not exist. Years run from 1 to 9999.
    static std::optional<IsoDateTime> Parse(std::string_view text);

    /// An instant on the device's wall clock, with the offset that applies then. It stays itself in an hour that the
    /// clocks repeat.
    static IsoDateTime OfInstant(Instant instant, const IClock& clock);

    /// A time without a zone is the device's. Absent outside the years 1700 to 2199, since a LocalTime reaches little
    /// further.
    std::optional<Instant> ToInstant(const IClock& clock) const;

    /// The fraction is written only when there is one, and without trailing zeros.
    std::string Text() const;

    bool operator==(const IsoDateTime&) const = default;

    /// What the clock showed.
    std::chrono::local_time<Ticks> Time;
    Zone Kind = Zone::Unstated;
    std::chrono::minutes UtcOffset{};
};

template <>
struct JsonConverter<IsoDateTime>
{
    static void Read(const JsonReader& json, IsoDateTime& value);
    static Json Write(const IsoDateTime& value) { return Json{value.Text()}; }
};
}
