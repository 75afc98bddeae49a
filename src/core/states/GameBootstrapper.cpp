/*
 * Has the setuper create the states, and only then enters the one it names as the start.
 */
#include "core/states/GameBootstrapper.h"

#include "core/logging/RegisteredCategory.h"

namespace Vasker::Core
{
namespace
{
const RegisteredCategory<GameBootstrapper> Registration;
}

void GameBootstrapper::Initialize()
{
    _gameStateSetuper.CreateStates();
    _gameStateMachine.Enter(_gameStateSetuper.StartStateType());
}
}
