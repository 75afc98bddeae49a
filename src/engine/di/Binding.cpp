/*
 * Holds the settings that an installer chains onto a binding; each setter returns the binding
 * itself, and the container reads them later.
 */
#include "engine/di/Binding.h"

#include "engine/base/TypeName.h"

namespace Vasker::Engine
{
std::string Detail::TypeKey::Name() const
{
    std::string name = TypeName(Pointer);
    // The key holds the type of a pointer to the class, so the star at the end goes.
    name.pop_back();
    return name;
}

Binding::Binding(std::span<const Detail::Contract> contracts, Detail::Steps steps, Detail::Provider provide)
    : _contracts{contracts}, _steps{steps}, _provide{std::move(provide)}
{
}

Binding& Binding::Eager()
{
    _creation = Creation::Eager;
    return *this;
}

Binding& Binding::Transient()
{
    _creation = Creation::Transient;
    return *this;
}

Binding& Binding::InitializationOrder(int order)
{
    _initializationOrder = order;
    return *this;
}

Binding& Binding::CopyIntoChildren()
{
    _isCopiedIntoChildren = true;
    return *this;
}

bool Binding::HasStepsToRun() const
{
    // A transient has no kept instance to initialise or tick. Disposable is left out because
    // disposal goes through the container's list of services.
    return _creation != Creation::Transient && (_steps.Initializable || _steps.Tickable || _steps.LateTickable);
}
}
