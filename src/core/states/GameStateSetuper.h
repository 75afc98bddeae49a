/*
 * Joins the list of states, their factory and the machine: CreateStates makes what the machine
 * holds, and StartStateType passes on which class to enter first.
 */
#pragma once

#include "core/states/GameStateFactory.h"
#include "core/states/GameStateProvider.h"

namespace Vasker::Core
{
class IGameStateSetuper
{
public:
    virtual ~IGameStateSetuper() = default;

    /* Must run before the machine enters StartStateType(), since Enter throws KeyNotFound for a
       class not added. */
    virtual void CreateStates() = 0;
    virtual const std::type_info& StartStateType() const = 0;
};

class GameStateSetuper final : public IGameStateSetuper
{
public:
    GameStateSetuper(IGameStateProvider& provider, IGameStateFactory& factory, IGameStateMachine& machine)
        : _gameStateProvider{provider}, _gameStateFactory{factory}, _gameStateMachine{machine}
    {
    }

    void CreateStates() override;
    const std::type_info& StartStateType() const override { return _gameStateProvider.StartStateType(); }

private:
    /* All three are held by reference and must outlive this object. */
    IGameStateProvider& _gameStateProvider;
    IGameStateFactory& _gameStateFactory;
    IGameStateMachine& _gameStateMachine;
};
}
