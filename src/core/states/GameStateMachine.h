#pragma once

#include "core/states/StateMachine.h"
#include "engine/di/Lifecycle.h"

namespace Vasker::Core
{
/// A state of the whole application. One object serves each time its class is entered.
class IGameStateBase : public virtual IStateBase
{
};

class IGameState : public IState, public IGameStateBase
{
};

template <class Payload>
class IPayloadedGameState : public IPayloadedState<Payload>, public IGameStateBase
{
};

/// The machine of the application's states. It does not wait for work that a state's Enter starts.
class IGameStateMachine : public virtual IStateMachine
{
public:
    using IStateMachine::AddState;

    IGameStateBase* CurrentState() const override = 0;

    /// Under the object's own class.
    virtual void AddState(std::unique_ptr<IGameStateBase> stateInstance) = 0;
};

class GameStateMachine final : public StateMachine, public IGameStateMachine, public IDisposable
{
public:
    using StateMachine::AddState;

    IGameStateBase* CurrentState() const override;
    void AddState(std::unique_ptr<IGameStateBase> stateInstance) override;

    /// Destroys the states, and their flows with them, while the services that those use still exist.
    void Dispose() override;
};
}
