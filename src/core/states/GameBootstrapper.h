#pragma once

#include "core/logging/Logger.h"
#include "core/states/GameStateProvider.h"

namespace Vasker::Core
{
class IGameStateFactory
{
public:
    virtual ~IGameStateFactory() = default;

    virtual std::unique_ptr<IGameStateBase> Create(const StateType& type) = 0;

    template <std::derived_from<IGameStateBase> State>
    std::unique_ptr<IGameStateBase> Create()
    {
        return Create(StateType::Of<State>());
    }
};

class GameStateFactory final : public IGameStateFactory
{
public:
    explicit GameStateFactory(Container& diContainer) : _diContainer{diContainer} {}

    using IGameStateFactory::Create;
    std::unique_ptr<IGameStateBase> Create(const StateType& type) override { return type.Create(_diContainer); }

private:
    Container& _diContainer;
};

class IGameStateSetuper
{
public:
    virtual ~IGameStateSetuper() = default;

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
    IGameStateProvider& _gameStateProvider;
    IGameStateFactory& _gameStateFactory;
    IGameStateMachine& _gameStateMachine;
};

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
