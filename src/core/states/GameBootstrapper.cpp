#include "core/states/GameBootstrapper.h"

#include "core/logging/RegisteredCategory.h"

namespace Vasker::Core
{
namespace
{
const RegisteredCategory<GameBootstrapper> Registration;
}

void GameStateSetuper::CreateStates()
{
    for (const StateType& type : _gameStateProvider.GetStatesTypes())
    {
        if (!type.Create)
        {
            throw std::logic_error{
                "IGameStateProvider.GetStatesTypes() - " + TypeName(*type.Class) +
                " is not inherited of IGameExitableState or IGameState or IGamePayloadedState<TPayload>"};
        }
        _gameStateMachine.AddState(_gameStateFactory.Create(type));
    }
}

void GameBootstrapper::Initialize()
{
    _gameStateSetuper.CreateStates();
    _gameStateMachine.Enter(_gameStateSetuper.StartStateType());
}
}
