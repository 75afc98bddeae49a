#include "core/states/GameStateMachine.h"

#include <utility>

namespace Vasker::Core
{
IGameStateBase* GameStateMachine::CurrentState() const
{
    return dynamic_cast<IGameStateBase*>(ActiveState);
}

void GameStateMachine::AddState(std::unique_ptr<IGameStateBase> stateInstance)
{
    const IGameStateBase& state = *stateInstance;
    AddState(typeid(state), std::move(stateInstance));
}

void GameStateMachine::Dispose()
{
    ActiveState = nullptr;
    // Taken out first, in case the end of a flow comes back to the machine.
    std::exchange(States, {});
}
}
