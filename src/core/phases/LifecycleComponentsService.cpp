/*
 * Records the lifecycle components that the initialisation service reports, so that they can be
 * disposed or restarted together. The list grows through the subscription made in the constructor,
 * whoever starts the phase. Components whose scene has gone are skipped.
 */
#include "core/phases/LifecycleComponentsService.h"

#include <stdexcept>

namespace Vasker::Core
{
LifecycleComponentsService::LifecycleComponentsService(IInitializationService& initializationService)
    : _initializationService{&initializationService}
{
    _recording = initializationService.OnInitialization().Subscribe([this](const Ref<IBaseInitializable>& participant) {
        // Participants that are no lifecycle components give an empty reference here and are not
        // recorded.
        if (const auto component = participant.As<ILifecycleComponent<>>())
            _lifecycleComponents.push_back(component);
    });
}

void LifecycleComponentsService::Initialization(std::type_index phase)
{
    if (!_initializationService)
        throw std::logic_error{"LifecycleComponentsService has no IInitializationService to run a phase with"};
    _initializationService->Initialization(phase);
}

void LifecycleComponentsService::ReInitializationAll(const std::function<void()>& onDisposeCompleted)
{
    DisposeEach();
    if (onDisposeCompleted)
        onDisposeCompleted();
    // The list is taken anew, so components that went during the callback are left out. They are
    // called directly and not through the service, so they are not recorded a second time.
    for (const auto& component : LifecycleComponents())
        component->Initialization();
}

void LifecycleComponentsService::DisposeAll()
{
    DisposeEach();
    _lifecycleComponents.clear();
}

void LifecycleComponentsService::Dispose()
{
    // Recording stops first, so that nothing initialised during the teardown enters the list.
    _recording.Dispose();
    DisposeAll();
}

Participants<ILifecycleComponent<>> LifecycleComponentsService::LifecycleComponents() const
{
    // Filters a copy, so `_lifecycleComponents` keeps its dead entries until DisposeAll clears it.
    auto alive = _lifecycleComponents;
    std::erase_if(alive, std::logical_not{});
    return alive;
}

void LifecycleComponentsService::DisposeEach() const
{
    // Works through its own copy from the back, so a component that changes the recorded list
    // while being disposed doesn't disturb the loop.
    for (auto components = LifecycleComponents(); !components.empty(); components.pop_back())
        components.back()->Dispose();
}
}
