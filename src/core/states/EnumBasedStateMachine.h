#pragma once

#include "core/Prelude.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

#include <map>

namespace Vasker::Core::EnumBased
{
template <class Key = void>
class IState;

/// A state of any machine.
template <>
class IState<>
{
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

template <class Key>
class IState : public IState<>
{
public:
    virtual Key StateType() const = 0;
};

/// Holds one state for each value of an enumeration.
template <class Key>
    requires std::is_enum_v<Key>
class StateMachine
{
public:
    /// Null until a state has been entered.
    IState<Key>* CurrentState() const { return _currentState; }

    /// The first state of a key wins.
    void AddState(std::unique_ptr<IState<Key>> state)
    {
        const Key key = state->StateType();
        _states.try_emplace(key, std::move(state));
    }

    /// A key without a state is logged, and changes nothing.
    void Enter(Key state)
    {
        const auto found = _states.find(state);
        if (found == _states.end())
            return Log::Error("State {0} not found", NameOf(state));

        if (_currentState)
            _currentState->Exit();
        _currentState = found->second.get();
        _currentState->Enter();
    }

private:
    std::map<Key, std::unique_ptr<IState<Key>>> _states;
    IState<Key>* _currentState = nullptr;
};
}
