#include "engine/async/Budget.h"

#include "engine/async/CompletionSource.h"
#include "engine/base/ScopeExit.h"

#include <algorithm>

namespace Vasker::Engine
{
struct Budget::State
{
    struct Waiting
    {
        std::size_t Part = 0;
        std::size_t Precedence = 0;
        int Ticket = 0;
        CompletionSource<> Admitted;
    };

    bool Fits(std::size_t part) const { return Taken == 0 || Taken + part <= Amount; }

    /// Lets in the first of those waiting for as long as each fits. A task let in goes on at once, and may take or
    /// give back more before this goes on, so the line is searched again after each.
    void Admit()
    {
        while (!Line.empty())
        {
            // The first of the highest precedence, as the line is in the order of asking.
            const auto next = std::ranges::max_element(Line, {}, &Waiting::Precedence);
            if (!Fits(next->Part))
                return;
            const CompletionSource<> admitted = next->Admitted;
            Taken += next->Part;
            Line.erase(next);
            admitted.TrySetResult();
        }
    }

    std::size_t Amount = 0;
    std::size_t Taken = 0;
    int LastTicket = 0;
    std::vector<Waiting> Line;
};

Budget::Budget(std::size_t amount) : _state{std::make_shared<State>(State{.Amount = amount})} {}

Task<Subscription> Budget::Take(std::size_t part, std::size_t precedence)
{
    const std::shared_ptr<State> state = _state;
    const int ticket = ++state->LastTicket;
    const CompletionSource<> admitted;
    state->Line.push_back({part, precedence, ticket, admitted});
    {
        // Once let in, it is no longer there. One that leaves may have held back those behind it.
        const ScopeExit leaveLine{[&] {
            if (std::erase_if(state->Line, [&](const State::Waiting& other) { return other.Ticket == ticket; }) > 0)
                state->Admit();
        }};
        state->Admit();
        co_await admitted.Wait();
    }
    co_return Subscription::OnDispose([state, part] {
        state->Taken -= part;
        state->Admit();
    });
}

std::size_t Budget::Taken() const
{
    return _state->Taken;
}
}
