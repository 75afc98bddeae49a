/*
 * Drives the states by polling: Execute asks NextState for a transition that holds, SetState
 * carries it out, and the question is asked again from the new state.
 */
#include "core/states/TransitionsStateMachine.h"

#include <algorithm>

namespace Vasker::Core::TransitionsSeparately
{
void StateMachine::AddTransition(const IState& from, IState& to, Predicate predicate)
{
    _transitions[typeid(from)].push_back({&to, std::move(predicate)});
}

void StateMachine::AddAnyTransition(IState& to, Predicate predicate)
{
    _anyTransitions.push_back({&to, std::move(predicate)});
}

void StateMachine::Execute()
{
    // If A leads to B, B to C and nothing holds from C, one call enters B, then C, and only C gets
    // OnStay.
    for (IState* next = NextState(); next && next != _currentState; next = NextState())
        SetState(*next);
    if (_currentState)
        _currentState->OnStay();
}

void StateMachine::SetState(IState& state)
{
    if (&state == _currentState)
        return;
    if (_currentState)
        _currentState->OnExit();
    // Set before OnEnter, so that CurrentState already gives the new state there.
    _currentState = &state;
    state.OnEnter();
}

IState* StateMachine::NextState() const
{
    const auto firstThatHolds = [](const std::vector<Transition>& transitions) {
        // The order of adding is the priority, and predicates after the first that holds aren't
        // called.
        const auto found = std::ranges::find_if(transitions, [](const Transition& one) { return one.Holds(); });
        return found != transitions.end() ? found->To : nullptr;
    };

    // Without a current state only these can supply one, and typeid below must not dereference
    // null.
    if (IState* next = firstThatHolds(_anyTransitions); next || !_currentState)
        return next;
    const auto own = _transitions.find(typeid(*_currentState));
    return own != _transitions.end() ? firstThatHolds(own->second) : nullptr;
}
}
