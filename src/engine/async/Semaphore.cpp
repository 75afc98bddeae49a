/*
 * Hands out places in ticket order: Enter joins the line, waits until it is at the front with a
 * place free, and returns a Subscription that gives the place back.
 */
#include "engine/async/Semaphore.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"

namespace Vasker::Engine
{
struct Semaphore::State
{
    int FreePlaces = 0;
    int LastTicket = 0;
    std::vector<int> Line;
};

Semaphore::Semaphore(int places) : _state{std::make_shared<State>(places)} {}

Task<Subscription> Semaphore::Enter(CancellationToken token)
{
    token.ThrowIfCancellationRequested();

    const std::shared_ptr<State> state = _state;
    const int ticket = state->Line.emplace_back(++state->LastTicket);
    // Also runs when a waiting task is cancelled or ended, so its ticket can't block those behind
    // it.
    const ScopeExit leaveLine{[&] { std::erase(state->Line, ticket); }};

    const auto mayEnter = [&] { return state->FreePlaces > 0 && state->Line.front() == ticket; };
    if (!mayEnter())
        co_await WaitUntil(mayEnter, token);

    --state->FreePlaces;
    co_return Subscription::OnDispose([state] { ++state->FreePlaces; });
}
}
