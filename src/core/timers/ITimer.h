#pragma once

#include "core/Prelude.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
enum class TimerStateEnum
{
    None,
    Started,
    Running,
    Paused,
    Finished,
    /// Its clock is lost for now, and it does not count.
    Syncing
};

/// A countdown. It lasts as long as somebody keeps it, and its end is the end of its subscriptions.
class ITimer : public IDisposable
{
public:
    virtual ReadOnlyReactiveProperty<TimerStateEnum> State() const = 0;
    virtual ReadOnlyReactiveProperty<double> RemainingSeconds() const = 0;

    // Each gives the same timer, and is ignored in a state that it does not fit.

    virtual std::shared_ptr<ITimer> Start() = 0;
    virtual std::shared_ptr<ITimer> Pause() = 0;
    virtual std::shared_ptr<ITimer> Unpause() = 0;
};
}
