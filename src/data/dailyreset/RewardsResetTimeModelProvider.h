/*
 * Declares the JSON model for the next reset time and the provider that keeps it in one
 * preference. Callers deal in moments, and the stored date format stays inside the provider.
 */
#pragma once

#include "data/dailyreset/IOService.h"
#include "data/dailyreset/IRewardsResetTimeModelProvider.h"
#include "engine/json/IsoDateTime.h"

namespace Vasker::Data
{
struct RewardsResetTimeModel
{
    void DeclareMembers(JsonMembers& members) { members.Add("ResetTime", ResetTime); }

    /* Optional, so that a model without a time differs from one with a default date. */
    std::optional<IsoDateTime> ResetTime;
};

class RewardsResetTimeModelProvider final : public IRewardsResetTimeModelProvider
{
public:
    RewardsResetTimeModelProvider(IPreferences& preferences, const IClock& clock);

    std::optional<Instant> ReadResetTime() const override;
    void WriteResetTime(Instant resetTime) override;

private:
    IOService::PreferencesIO<RewardsResetTimeModel> _prefsSave;
    const IClock& _clock;
};
}
