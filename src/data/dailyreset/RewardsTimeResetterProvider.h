#pragma once

#include "data/Prelude.h"

#include <vector>

namespace Vasker::Data
{
/// A feature with something to renew each day binds a service under this in the project container.
class IRewardsTimeResetter
{
public:
    virtual ~IRewardsTimeResetter() = default;

    /// At midnight, or once after a start for however many midnights were missed. A save is asked for afterwards.
    virtual void OnRewardsTimerReset() = 0;
};

class IRewardsTimeResetterProvider
{
public:
    virtual ~IRewardsTimeResetterProvider() = default;

    /// A resetter's failure is logged, and the others still run.
    virtual void ResetAll() = 0;
    virtual void Clear() = 0;
};

class RewardsTimeResetterProvider final : public IRewardsTimeResetterProvider
{
public:
    explicit RewardsTimeResetterProvider(std::vector<IRewardsTimeResetter*> resetters)
        : _resetters{std::move(resetters)}
    {
    }

    void ResetAll() override;
    void Clear() override { _resetters.clear(); }

private:
    std::vector<IRewardsTimeResetter*> _resetters;
};
}
