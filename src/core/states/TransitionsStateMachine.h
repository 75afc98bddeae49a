#pragma once

#include "core/Prelude.h"

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace Vasker::Core::TransitionsSeparately
{
class IState
{
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnStay() = 0;
    virtual void OnExit() = 0;
};

/// Moves between states as the conditions of its transitions say. The states must outlive it.
class StateMachine
{
public:
    using Predicate = std::function<bool()>;

    /// It serves every state of the class of `from`.
    void AddTransition(const IState& from, IState& to, Predicate predicate);

    /// These are asked first.
    void AddAnyTransition(IState& to, Predicate predicate);

    /// Follows transitions until none holds, or the first that holds leads to the current state. Then that stays.
    void Execute();

    /// Does nothing for the state that is current already.
    void SetState(IState& state);

    /// Null until a state has been set.
    IState* CurrentState() const { return _currentState; }

private:
    struct Transition
    {
        IState* To;
        Predicate Holds;
    };

    IState* NextState() const;

    std::map<std::type_index, std::vector<Transition>> _transitions;
    std::vector<Transition> _anyTransitions;
    IState* _currentState = nullptr;
};
}
