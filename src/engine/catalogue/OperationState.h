#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/catalogue/Operation.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Engine
{
/// What the handles of one operation share.
///
/// An operation has two halves. Its work runs no game code, so it may be driven from anywhere, also from inside a
/// blocking wait for another operation. Its completion does, and happens only when somebody asks for it.
class OperationState : public std::enable_shared_from_this<OperationState>
{
public:
    /// Makes the result. It is kept until the release, and so is whatever it has captured.
    using Finish = std::function<std::any()>;

    struct Plan
    {
        Task<Finish> Work;
        std::function<DownloadStatus()> Download = [] { return DownloadStatus{}; };
    };

    /// `advance` blocks until some of the catalogue's work has been done.
    OperationState(std::string name, Plan plan, std::function<void()> advance);

    const std::string& Name() const { return _name; }
    bool IsReleased() const { return _isReleased; }
    bool IsRunning() const { return _plan.has_value(); }
    OperationStatus Status() const { return _status; }
    const std::exception_ptr& Failure() const { return _failure; }
    const std::any& Result() const { return _result; }
    DownloadStatus Download() const { return _plan ? _plan->Download() : _lastDownload; }
    Observable<> Completed() const { return _completed.AsObservable(); }

    /// Waits for the completion or the release.
    Task<> End() const { return _ended.Wait(); }

    void CompleteIfWorkIsDone();
    void WaitForCompletion();
    void Release() noexcept;

private:
    void TakeOutcome();

    std::string _name;
    std::optional<Plan> _plan;
    std::function<void()> _advance;
    bool _isReleased = false;
    OperationStatus _status = OperationStatus::Running;
    std::exception_ptr _failure;
    Finish _finish;
    std::any _result;
    DownloadStatus _lastDownload;
    Subject<> _completed;
    CompletionSource<> _ended;
};
}
