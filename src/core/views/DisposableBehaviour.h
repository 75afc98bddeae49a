#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace Vasker::Core
{
/// Base of the views that others bind things to.
class DisposableBehaviour : public Component
{
public:
    /// The scope of those bindings. It ends when the view is destroyed, also one that was never shown.
    CompositeDisposable& Disposable() { return Lifetime(); }
};
}
