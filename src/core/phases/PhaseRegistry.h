#pragma once

#include "core/phases/ContextContainerProvider.h"

#include <map>

namespace Vasker::Core
{
/// Who takes part in which phase.
template <class Participant>
class IPhaseRegistry
{
public:
    virtual ~IPhaseRegistry() = default;

    /// The first registration of a phase wins; lists are never merged.
    virtual void Registration(std::type_index phase, Participants<Participant> participants) = 0;

    /// Whoever registered it. From then on the live containers are asked for its participants.
    virtual void Unregistration(std::type_index phase) = 0;

    template <Phase State>
    void Registration(Participants<Participant> participants)
    {
        Registration(typeid(State), std::move(participants));
    }

    template <Phase State>
    void Unregistration()
    {
        Unregistration(typeid(State));
    }
};

/// The registry's half of a service that runs phases.
template <class Interface, class Participant>
class PhaseRegistry : public Interface
{
public:
    using Interface::Registration;
    using Interface::Unregistration;

    void Registration(std::type_index phase, Participants<Participant> participants) override
    {
        _registered.try_emplace(phase, std::move(participants));
    }

    void Unregistration(std::type_index phase) override { _registered.erase(phase); }

protected:
    explicit PhaseRegistry(const IContextContainerProvider& containers) : _contextContainerProvider{containers} {}

    Participants<Participant> InRunningOrder(std::type_index phase) const
    {
        const auto found = _registered.find(phase);
        auto participants =
            found != _registered.end() ? found->second : _contextContainerProvider.ResolveAll<Participant>(phase);
        std::erase_if(participants, std::logical_not{});
        std::ranges::stable_sort(participants, {}, [](const auto& participant) { return participant->Order(); });
        return participants;
    }

private:
    const IContextContainerProvider& _contextContainerProvider;
    std::map<std::type_index, Participants<Participant>> _registered;
};
}
