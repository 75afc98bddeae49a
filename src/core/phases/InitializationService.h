#pragma once

#include "core/phases/PhaseRegistry.h"
#include "engine/reactive/SynchronizedSubject.h"

namespace Vasker::Core
{
class IInitializationService : public IPhaseRegistry<IBaseInitializable>
{
public:
    /// Each participant, right after it has run. Any thread may subscribe and unsubscribe.
    virtual Observable<Ref<IBaseInitializable>> OnInitialization() const = 0;

    /// Runs the phase's participants. A failure ends the run and reaches the caller.
    virtual void Initialization(std::type_index phase) = 0;

    template <Phase State>
    void Initialization()
    {
        Initialization(typeid(State));
    }
};

class InitializationService final : public PhaseRegistry<IInitializationService, IBaseInitializable>
{
public:
    explicit InitializationService(const IContextContainerProvider& containers) : PhaseRegistry{containers} {}

    Observable<Ref<IBaseInitializable>> OnInitialization() const override { return _initialized.AsObservable(); }

    using IInitializationService::Initialization;
    void Initialization(std::type_index phase) override;

private:
    SynchronizedSubject<Ref<IBaseInitializable>> _initialized;
};
}
