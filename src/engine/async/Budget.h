#pragma once

#include "engine/async/Task.h"

#include <cstddef>

namespace Vasker::Engine
{
/// An amount that tasks share, such as the bytes of memory that they may hold at once. Each takes a part and gives it
/// back; one whose part would not fit waits. Of those waiting, the one of the highest precedence goes first, as soon as
/// its part fits or nothing at all is taken, so that a part larger than the whole still goes, alone. It goes on inside
/// the call that gave back room, and not a frame later, so that a chain of work never waits for the frame loop.
class Budget
{
public:
    explicit Budget(std::size_t amount);

    /// Waits until `part` fits, and keeps it taken as long as the result is kept. Those of equal `precedence` go in
    /// the order in which they asked. Ending the task leaves the line.
    Task<Subscription> Take(std::size_t part, std::size_t precedence = 0);

    std::size_t Taken() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};
}
