/*
 * Stores the next reset time as a small JSON model and turns it back into a moment, using the same
 * clock both ways.
 */
#include "data/dailyreset/RewardsResetTimeModelProvider.h"

#include "engine/base/Log.h"

namespace Vasker::Data
{
namespace
{
constexpr std::string_view PreferenceKey = "games.vasker.rewards_timer";
}

RewardsResetTimeModelProvider::RewardsResetTimeModelProvider(IPreferences& preferences, const IClock& clock)
    : _prefsSave{preferences, PreferenceKey}, _clock{clock}
{
}

std::optional<Instant> RewardsResetTimeModelProvider::ReadResetTime() const
{
    try
    {
        // The default model has no time, so a missing preference and a missing member both end as
        // an absent result.
        const std::optional<IsoDateTime> stored = _prefsSave.Read({}).ResetTime;
        return stored ? stored->ToInstant(_clock) : std::nullopt;
    }
    catch (const JsonError& error)
    {
        // Only a JSON error is treated as an absent time; other exceptions reach the caller.
        Log::Warning("\"{}\" can't be read, so the next reset is at the coming midnight: {}", PreferenceKey,
                     error.what());
        return std::nullopt;
    }
}

void RewardsResetTimeModelProvider::WriteResetTime(Instant resetTime)
{
    _prefsSave.Write({IsoDateTime::OfInstant(resetTime, _clock)});
}
}
