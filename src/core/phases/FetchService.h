#pragma once

#include "core/phases/PhaseRegistry.h"

namespace Vasker::Core
{
class IFetchService : public IPhaseRegistry<IFetchable<>>
{
public:
    /// Awaits the phase's participants one after another. A failure ends the run and is the task's.
    virtual Task<> Fetch(std::type_index phase) = 0;

    template <Phase State>
    Task<> Fetch()
    {
        return Fetch(typeid(State));
    }
};

class FetchService final : public PhaseRegistry<IFetchService, IFetchable<>>
{
public:
    explicit FetchService(const IContextContainerProvider& containers) : PhaseRegistry{containers} {}

    using IFetchService::Fetch;
    Task<> Fetch(std::type_index phase) override;
};
}
