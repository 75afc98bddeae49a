#pragma once

#include "core/phases/InitializationService.h"

namespace Vasker::Core
{
/// Remembers the lifecycle components that phases have initialised, once for each time.
class ILifecycleComponentsService
{
public:
    virtual ~ILifecycleComponentsService() = default;

    virtual void Initialization(std::type_index phase) = 0;

    template <Phase State>
    void Initialization()
    {
        Initialization(typeid(State));
    }

    /// Disposes them from the last to the first, calls back, and initialises them from the first to the last.
    virtual void ReInitializationAll(const std::function<void()>& onDisposeCompleted = {}) = 0;

    /// Disposes them from the last to the first, and forgets them.
    virtual void DisposeAll() = 0;
};

class LifecycleComponentsService final : public ILifecycleComponentsService, public IDisposable
{
public:
    /// One that runs no phase, and so never has a component.
    LifecycleComponentsService() = default;
    explicit LifecycleComponentsService(IInitializationService& initializationService);

    using ILifecycleComponentsService::Initialization;
    void Initialization(std::type_index phase) override;
    void ReInitializationAll(const std::function<void()>& onDisposeCompleted = {}) override;
    void DisposeAll() override;
    void Dispose() override;

    /// Those that have not gone with their scene.
    Participants<ILifecycleComponent<>> LifecycleComponents() const;

private:
    void DisposeEach() const;

    IInitializationService* _initializationService = nullptr;
    Participants<ILifecycleComponent<>> _lifecycleComponents;
    Subscription _recording;
};
}
