#pragma once

#include "data/Prelude.h"
#include "engine/device/Clock.h"

#include <optional>

namespace Vasker::Data
{
/// Keeps the moment of the next reset in a preference of its own, outside the saved document.
class IRewardsResetTimeModelProvider
{
public:
    virtual ~IRewardsResetTimeModelProvider() = default;

    /// Absent when nothing is stored, or nothing that can be read.
    virtual std::optional<Instant> ReadResetTime() const = 0;
    virtual void WriteResetTime(Instant resetTime) = 0;
};
}
