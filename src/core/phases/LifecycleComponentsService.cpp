#include "core/phases/LifecycleComponentsService.h"

namespace Vasker::Core
{
LifecycleComponentsService::LifecycleComponentsService(IInitializationService& initializationService)
    : _initializationService{initializationService}
{
    _recording = initializationService.OnInitialization().Subscribe([this](const Ref<IBaseInitializable>& participant) {
        if (const auto component = participant.As<ILifecycleComponent<>>())
            _components.push_back(component);
    });
}

void LifecycleComponentsService::ReInitializationAll(const std::function<void()>& onDisposeCompleted)
{
    DisposeEach();
    if (onDisposeCompleted)
        onDisposeCompleted();
    for (const auto& component : LifecycleComponents())
        component->Initialization();
}

void LifecycleComponentsService::DisposeAll()
{
    DisposeEach();
    _components.clear();
}

void LifecycleComponentsService::Dispose()
{
    _recording.Dispose();
    DisposeAll();
}

Participants<ILifecycleComponent<>> LifecycleComponentsService::LifecycleComponents() const
{
    auto alive = _components;
    std::erase_if(alive, std::logical_not{});
    return alive;
}

void LifecycleComponentsService::DisposeEach() const
{
    for (auto components = LifecycleComponents(); !components.empty(); components.pop_back())
        components.back()->Dispose();
}
}
