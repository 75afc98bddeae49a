/*
 * Binds the phase services and a handler that links each container to them. On Initialize the
 * handler adds its container to the provider and registers the container's own participants,
 * grouped by phase, for fetching and for initialisation. On Dispose it takes both back.
 */
#include "core/phases/ExecutionServicesInstaller.h"

#include "core/phases/FetchService.h"
#include "core/phases/LifecycleComponentsService.h"
#include "engine/base/OrderedMap.h"

namespace Vasker::Core
{
namespace
{
/// Keeps one container and its own participants registered for as long as it lives.
class ExecutionServiceRegisterHandler final : public IContainerInitializable, public IDisposable
{
public:
    ExecutionServiceRegisterHandler(Container& container, IInitializationService& initializationService,
                                    IFetchService& fetchService, IContextContainerProvider& contextContainerProvider)
        : _container{container}, _initializationService{initializationService}, _fetchService{fetchService},
          _contextContainerProvider{contextContainerProvider}
    {
    }

    void Initialize() override
    {
        _contextContainerProvider.AddContainer(_container);
        Register(_fetchService);
        Register(_initializationService);
    }

    void Dispose() override
    {
        // Removed before the phases are unregistered. From that moment a phase without a list is
        // resolved from the live containers, and this one must no longer be among them.
        _contextContainerProvider.RemoveContainer(_container);
        _registrations.Dispose();
    }

private:
    template <class Participant>
    void Register(IPhaseRegistry<Participant>& registry)
    {
        // Registration takes a whole phase at once and ignores a second list, so participants are
        // grouped first. A and C of one phase and B of another give two calls, with {A, C} and
        // {B}.
        OrderedMap<std::type_index, Participants<Participant>> byPhase;
        for (Participant* participant : _container.ResolveAll<Participant>(Lookup::OwnOnly))
            byPhase[participant->ExecutionState()].emplace_back(participant);

        for (auto& [phase, participants] : byPhase)
        {
            registry.Registration(phase, std::move(participants));
            // `phase` is copied because `byPhase` ends with this method, while the callback runs
            // at Dispose. The registry is held by reference and must still be alive then.
            Subscription::OnDispose([&registry, phase] { registry.Unregistration(phase); }).AddTo(_registrations);
        }
    }

    Container& _container;
    IInitializationService& _initializationService;
    IFetchService& _fetchService;
    IContextContainerProvider& _contextContainerProvider;
    CompositeDisposable _registrations;
};
}

void ExecutionServicesInstaller::InstallBindings(Container& container)
{
    container.Bind<ContextContainerProvider, IContextContainerProvider>();
    container.Bind<InitializationService, IInitializationService>();
    // Nobody may have asked for it yet when the first phase runs.
    container.Bind<LifecycleComponentsService, ILifecycleComponentsService>().Eager();
    container.Bind<FetchService, IFetchService>();
    // Copied into children so that each container gets a handler of its own. The services above
    // are bound without this.
    container.Bind<ExecutionServiceRegisterHandler>().CopyIntoChildren().InitializationOrder(ExecutionOrder);
}
}
