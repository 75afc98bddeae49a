#pragma once

#include "engine/async/CompletionSource.h"

namespace Vasker::Engine
{
/// A value in the making that several holders share. The last of them to let go ends the work, or frees the value.
template <class T>
class SharedLoad
{
public:
    /// The load that `slot` knows of, or a new one of `start()` if that is gone or has failed.
    template <class Start>
    static std::shared_ptr<SharedLoad> Join(std::weak_ptr<SharedLoad>& slot, Start start)
    {
        std::shared_ptr<SharedLoad> load = slot.lock();
        if (!load || load->HasFailed())
            slot = load = std::make_shared<SharedLoad>(start());
        return load;
    }

    explicit SharedLoad(Task<T> work) : _running{Run(std::move(work), _done).Detach()} {}

    /// Throws the work's failure.
    Task<> Wait() const { return _done.Wait(); }

    bool HasFailed() const { return _done.IsDone() && !_value; }

    /// Null until the work has succeeded.
    T* Value() { return _value ? &*_value : nullptr; }

private:
    /// Takes its own copy of `done`, because a waiter may destroy this object.
    Task<> Run(Task<T> work, CompletionSource<> done)
    {
        std::exception_ptr failure;
        try
        {
            _value.emplace(co_await std::move(work));
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        failure ? done.TrySetException(failure) : done.TrySetResult();
    }

    std::optional<T> _value;
    CompletionSource<> _done;
    Subscription _running;
};
}
