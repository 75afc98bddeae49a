#pragma once

#include "core/Prelude.h"

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

namespace Vasker::Core
{
class IStateBase
{
public:
    virtual ~IStateBase() = default;
    virtual void Exit() = 0;
};

class IState : public virtual IStateBase
{
public:
    virtual void Enter() = 0;
};

template <class Payload>
class IPayloadedState : public virtual IStateBase
{
public:
    virtual void Enter(Payload payload) = 0;
};

/// Holds one state of each class, and has one of them current.
///
/// Entering exits the current state, even when that is the target. The target is current before its own Enter runs,
/// so it may ask for the next state from there.
class IStateMachine
{
public:
    virtual ~IStateMachine() = default;

    /// Null until a state has been entered.
    virtual IStateBase* CurrentState() const = 0;

    /// The first state of a class wins.
    virtual void AddState(const std::type_info& type, std::unique_ptr<IStateBase> stateInstance) = 0;

    template <std::derived_from<IStateBase> State>
    void AddState(std::unique_ptr<State> state)
    {
        AddState(typeid(State), std::move(state));
    }

    /// Throws KeyNotFound for a class that was never added, and InvalidCast for one that needs a payload.
    virtual void Enter(const std::type_info& type) = 0;

    template <std::derived_from<IState> State>
    void Enter()
    {
        Enter(typeid(State));
    }

    template <class State, class Payload>
        requires std::derived_from<State, IPayloadedState<Payload>>
    void Enter(Payload payload)
    {
        dynamic_cast<IPayloadedState<Payload>&>(ChangeState(typeid(State))).Enter(std::move(payload));
    }

protected:
    /// A transition up to the target's Enter.
    virtual IStateBase& ChangeState(const std::type_info& type) = 0;
};

class StateMachine : public virtual IStateMachine
{
public:
    using IStateMachine::AddState;
    using IStateMachine::Enter;

    IStateBase* CurrentState() const override { return ActiveState; }
    void AddState(const std::type_info& type, std::unique_ptr<IStateBase> stateInstance) override;
    void Enter(const std::type_info& type) override;

protected:
    IStateBase& ChangeState(const std::type_info& type) override;
    IStateBase& GetState(const std::type_info& type) const;

    std::map<std::type_index, std::unique_ptr<IStateBase>> States;
    IStateBase* ActiveState = nullptr;
};

inline namespace StateMachineExtensions
{
/// Whether the current state is a T.
template <std::derived_from<IState> T>
bool Is(const IStateMachine& stateMachine)
{
    return dynamic_cast<const T*>(stateMachine.CurrentState()) != nullptr;
}
}
}
