#pragma once

#include "engine/async/Task.h"

namespace Vasker::Engine
{
/// Lets a limited number of tasks in at a time, in the order they came.
class Semaphore
{
public:
    explicit Semaphore(int places);

    /// Waits for a place, which stays taken as long as the result is kept. The next in line goes on in the frame
    /// loop, never inside the clean-up of the task that left.
    Task<Subscription> Enter(CancellationToken token = {});

private:
    struct State;

    std::shared_ptr<State> _state;
};
}
