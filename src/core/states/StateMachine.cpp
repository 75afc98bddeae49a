/*
 * Keeps states by class and moves between them: Enter has ChangeState exit the old state and look
 * up the target, then runs the target's own Enter.
 */
#include "core/states/StateMachine.h"

#include "core/errors/Errors.h"
#include "engine/base/TypeName.h"

namespace Vasker::Core
{
void StateMachine::AddState(const std::type_info& type, std::unique_ptr<IStateBase> stateInstance)
{
    // try_emplace leaves an existing entry alone, so a pointer from CurrentState stays valid.
    States.try_emplace(type, std::move(stateInstance));
}

void StateMachine::Enter(const std::type_info& type)
{
    // IStateBase is a virtual base, and static_cast can't go down from one.
    auto* state = dynamic_cast<IState*>(&ChangeState(type));
    if (!state)
        throw InvalidCast{"State " + TypeName(type) + " can't be entered without a payload"};
    state->Enter();
}

IStateBase& StateMachine::ChangeState(const std::type_info& type)
{
    if (ActiveState)
        ActiveState->Exit();
    ActiveState = &GetState(type);
    return *ActiveState;
}

IStateBase& StateMachine::GetState(const std::type_info& type) const
{
    const auto found = States.find(type);
    if (found == States.end())
        throw KeyNotFound{"State " + TypeName(type) + " not found"};
    return *found->second;
}
}
