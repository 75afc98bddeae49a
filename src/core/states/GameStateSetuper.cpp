/*
 * Fills the state machine from the provider's list, creating each class through the factory in
 * list order.
 */
#include "core/states/GameStateSetuper.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace Vasker::Core
{
void GameStateSetuper::CreateStates()
{
    for (const StateType& type : _gameStateProvider.GetStatesTypes())
    {
        // StateType::Of leaves Create null for a class not derived from IGameStateBase. States
        // listed before it have been added by then.
        if (!type.Create)
        {
            throw std::logic_error{
                "IGameStateProvider.GetStatesTypes() - " + TypeName(*type.Class) +
                " is not inherited of IGameExitableState or IGameState or IGamePayloadedState<TPayload>"};
        }
        _gameStateMachine.AddState(_gameStateFactory.Create(type));
    }
}
}
