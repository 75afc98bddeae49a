/*
 * Keeps a list of live containers and collects from it the participants of one start-up phase.
 * Handlers add and remove their containers, and PhaseRegistry calls ResolveAll when a phase has no
 * registered list.
 */
#pragma once

#include "core/phases/Participants.h"
#include "engine/di/Container.h"

#include <algorithm>

namespace Vasker::Core
{
/// Knows the containers that are initialised and not yet disposed.
class IContextContainerProvider
{
public:
    virtual ~IContextContainerProvider() = default;

    virtual void AddContainer(Container& container) = 0;
    virtual void RemoveContainer(Container& container) = 0;

    /// A parent's participants are listed once, however many of its children are alive.
    template <class Participant>
    Participants<Participant> ResolveAll(std::type_index executionStateType) const
    {
        Participants<Participant> found;
        // Containers are walked in the order they were added. That order, then the order within a
        // container, decides between participants of equal Order.
        for (Container* container : Containers())
        {
            // Looking only at a container's own bindings is what keeps a parent's participants
            // from being found again through each child.
            for (Participant* participant : container->ResolveAll<Participant>(Lookup::OwnOnly))
            {
                if (participant->ExecutionState() == executionStateType)
                    found.emplace_back(participant);
            }
        }
        return found;
    }

protected:
    virtual const std::vector<Container*>& Containers() const = 0;
};

class ContextContainerProvider final : public IContextContainerProvider
{
public:
    void AddContainer(Container& container) override
    {
        // Adding a container twice has no effect, so ResolveAll can't list its participants twice.
        if (std::ranges::find(_containers, &container) == _containers.end())
            _containers.push_back(&container);
    }

    void RemoveContainer(Container& container) override { std::erase(_containers, &container); }

protected:
    const std::vector<Container*>& Containers() const override { return _containers; }

private:
    // Not owned. A container must be removed before it is destroyed, or ResolveAll would follow a
    // dangling pointer.
    std::vector<Container*> _containers;
};
}
