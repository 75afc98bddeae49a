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
    virtual Observable<bool> ApplicationFocusChanged() const = 0;
};

class ApplicationFocusProvider final : public Component, public IApplicationFocusProvider
{
public:
    Observable<bool> ApplicationFocusChanged() const override { return _focusChanged.AsObservable(); }

private:
    void Awake() override;

    Subject<bool> _focusChanged;
};
}
