#pragma once

#include "core/Prelude.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
class Engine;
}

namespace Vasker::Core
{
class IApplicationFocusObserver : public IContainerInitializable
{
public:
    /// Whether the game has the focus, once that has held for a frame.
    virtual Observable<bool> ApplicationFocusChanged() const = 0;
};

class ApplicationFocusObserver final : public IApplicationFocusObserver, public IDisposable
{
public:
    explicit ApplicationFocusObserver(const Vasker::Engine::Engine& engine) : _engine{engine} {}

    Observable<bool> ApplicationFocusChanged() const override { return _focusChanged.AsObservable(); }

    /// A second call changes nothing.
    void Initialize() override;
    void Dispose() override;

private:
    const Vasker::Engine::Engine& _engine;
    Subject<bool> _focusChanged;
    Subscription _listening;
};
}
