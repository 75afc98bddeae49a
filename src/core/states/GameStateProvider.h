#pragma once

#include "core/states/GameStateMachine.h"
#include "engine/di/Container.h"

namespace Vasker::Core
{
/// A class, and how a container makes a game state of it.
struct StateType
{
    template <class T>
    static StateType Of()
    {
        if constexpr (std::derived_from<T, IGameStateBase>)
            return {&typeid(T), [](Container& from) -> std::unique_ptr<IGameStateBase> { return from.Create<T>(); }};
        else
            return {&typeid(T), nullptr};
    }

    const std::type_info* Class;

    /// Null for a class that is no game state.
    std::unique_ptr<IGameStateBase> (*Create)(Container&);
};

/// The application's list of states.
class IGameStateProvider
{
public:
    virtual ~IGameStateProvider() = default;

    /// One that is entered without a payload.
    virtual const std::type_info& StartStateType() const = 0;
    virtual std::vector<StateType> GetStatesTypes() = 0;
};

class GameStateProviderBase : public IGameStateProvider
{
public:
    /// Each call registers the states again.
    std::vector<StateType> GetStatesTypes() final
    {
        RegisterStates();
        return _statesTypes;
    }

protected:
    virtual void RegisterStates() = 0;

    template <std::derived_from<IGameStateBase> State>
    void RegisterState()
    {
        _statesTypes.push_back(StateType::Of<State>());
    }

private:
    std::vector<StateType> _statesTypes;
};
}
