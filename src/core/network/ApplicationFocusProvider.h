#pragma once

#include "core/Prelude.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Vasker::Core
{
class IApplicationFocusProvider
{
public:
    virtual ~IApplicationFocusProvider() = default;

    /// Whether the game has the focus now. It starts with it.
    virtual Observable<bool> ApplicationFocusChangedObservable() const = 0;

    /// Adds a handler of those changes, until the subscription ends.
    Subscription ApplicationFocusChanged(std::function<void(bool)> handler) const
    {
        return ApplicationFocusChangedObservable().Subscribe(std::move(handler));
    }
};

class ApplicationFocusProvider final : public Component, public IApplicationFocusProvider
{
public:
    Observable<bool> ApplicationFocusChangedObservable() const override { return _focusChanged.AsObservable(); }

private:
    void Awake() override;

    Subject<bool> _focusChanged;
};
}
