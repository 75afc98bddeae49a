#pragma once

#include "core/Prelude.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

#include <typeindex>

// A service takes part in a start-up phase by deriving from IInitializable<Phase> and being bound under
// IBaseInitializable. The same goes for IFetchable<Phase> and IFetchable<>.
namespace Vasker::Core
{
/// Marks a class that names a start-up phase.
struct IExecutionState
{
};

template <class T>
concept Phase = std::derived_from<T, IExecutionState>;

/// An Object, because a participant may go with its scene while the project's services still list it.
class IExecutionStateBase : public Object
{
public:
    virtual std::type_index ExecutionState() const = 0;

    /// Lower is earlier. Equals run in binding order.
    virtual int Order() const { return 0; }
};

class IBaseInitializable : public virtual IExecutionStateBase
{
public:
    /// Comes each time the phase is run, which may be more than once.
    virtual void Initialization() = 0;
};

template <Phase State>
class IInitializable : public virtual IBaseInitializable
{
public:
    std::type_index ExecutionState() const final { return typeid(State); }
};

template <class State = void>
class IFetchable;

/// A participant of any phase, whose work is awaited.
template <>
class IFetchable<> : public virtual IExecutionStateBase
{
public:
    virtual Task<> Fetch() = 0;
};

template <Phase State>
class IFetchable<State> : public IFetchable<>
{
public:
    std::type_index ExecutionState() const final { return typeid(State); }
};

template <class State = void>
class ILifecycleComponent;

/// A participant of any phase that can be taken down and initialised again.
template <>
class ILifecycleComponent<> : public virtual IBaseInitializable
{
public:
    virtual void Dispose() = 0;
};

template <Phase State>
class ILifecycleComponent<State> : public IInitializable<State>, public ILifecycleComponent<>
{
};

template <class Participant>
using Participants = std::vector<Ref<Participant>>;
}
