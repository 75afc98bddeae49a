#pragma once

#include "core/logging/Logger.h"
#include "core/states/GameStateSetuper.h"

namespace Vasker::Core
{
/// Starts the game: creates its states and enters the first.
class GameBootstrapper final : public IContainerInitializable, public ILoggerCategory
{
public:
    GameBootstrapper(IGameStateSetuper& setuper, IGameStateMachine& machine)
        : _gameStateSetuper{setuper}, _gameStateMachine{machine}
    {
    }

    void Initialize() override;

private:
    IGameStateSetuper& _gameStateSetuper;
    IGameStateMachine& _gameStateMachine;
};
}
