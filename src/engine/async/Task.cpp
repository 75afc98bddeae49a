/*
 * Wraps a task that nobody awaits so that its failure is still handled, and hands its ownership to
 * a Subscription.
 */
#include "engine/async/Task.h"

#include "engine/base/Log.h"

namespace Vasker::Engine
{
namespace
{
class DetachedTask final : public IActivity
{
public:
    explicit DetachedTask(Task<> task) : _task{std::move(task)} {}

    // _task is already empty when the old task is destroyed, so a destructor that calls back in
    // here finds nothing to stop.
    void Stop() noexcept override { std::exchange(_task, std::nullopt); }
    bool IsRunning() const override { return _task && !_task->IsDone(); }

private:
    std::optional<Task<>> _task;
};

Task<> ReportFailureOf(Task<> task)
{
    try
    {
        co_await std::move(task);
    }
    catch (const OperationCanceled&)
    {
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}
}

Subscription Detail::Detach(Task<> task)
{
    return Subscription{std::make_shared<DetachedTask>(ReportFailureOf(std::move(task)))};
}
}
