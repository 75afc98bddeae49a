/*
 * Drives coroutines from one wait to the next and decides when a frame may be destroyed. Await
 * links a child to its parent, Resume climbs those links as tasks finish, and End destroys the
 * frame or, if a Resume is still running in it, leaves that to Resume.
 */
#include "engine/async/Promise.h"

#include "engine/base/LiveCounts.h"

namespace Vasker::Engine::Detail
{
namespace
{
/// One call of Resume that is on the stack.
struct Resumption
{
    const PromiseBase* Promise;
    const Resumption* Outer;
};

const Resumption* innermost = nullptr;
}

PromiseBase::PromiseBase()
{
    ++Live.Tasks;
}

PromiseBase::~PromiseBase()
{
    if (!_isDone)
        --Live.Tasks;
}

std::suspend_always PromiseBase::final_suspend() noexcept
{
    _isDone = true;
    --Live.Tasks;
    return {};
}

void PromiseBase::RethrowFailure() const
{
    if (_failure)
        std::rethrow_exception(_failure);
}

void PromiseBase::Await(PromiseBase& child)
{
    child._parent = this;
    ++_pendingChildren;
}

void PromiseBase::Resume() noexcept
{
    for (PromiseBase* current = this; current && !current->OutermostEnded();)
    {
        const Resumption resumption{current, innermost};
        innermost = &resumption;
        // A failure or a cancellation can resume it with children still counted, and the next
        // Await must count from 0.
        current->_pendingChildren = 0;
        current->_handle.resume();
        innermost = resumption.Outer;

        if (PromiseBase* ended = current->OutermostEnded())
        {
            // This second End can destroy the frame, unless an outer Resume is still inside it.
            // current may go with it, so return without touching it.
            ended->End();
            return;
        }

        PromiseBase* parent = current->_isDone ? current->_parent : nullptr;
        // Three awaited children count down 3, 2, 1, 0, and the parent runs at 0, or at once when
        // one fails.
        current = parent && (--parent->_pendingChildren == 0 || current->HasFailed()) ? parent : nullptr;
    }
}

void PromiseBase::End() noexcept
{
    _isEnded = true;
    _parent = nullptr;
    if (!IsExecuting())
        _handle.destroy();
}

PromiseBase* PromiseBase::OutermostEnded()
{
    // An ended task has no parent, so only the top of a chain can be one.
    PromiseBase* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->_isEnded ? top : nullptr;
}

bool PromiseBase::IsExecuting() const
{
    for (const Resumption* resumption = innermost; resumption; resumption = resumption->Outer)
    {
        for (const PromiseBase* promise = resumption->Promise; promise; promise = promise->_parent)
        {
            if (promise == this)
                return true;
        }
    }
    return false;
}
}
