#pragma once

#include "engine/base/Seconds.h"
#include "engine/base/Subscription.h"

#include <exception>
#include <initializer_list>

namespace Vasker::Engine
{
/// What a wait throws when its token is cancelled.
class OperationCanceled : public std::exception
{
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Tells whether its source has been cancelled. An empty token never is.
class CancellationToken
{
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` inside Cancel, or now if that has already happened. A failure of it is logged.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    struct State;

    std::shared_ptr<State> _state;
};

/// Destroying a source does not cancel it; its links and its deadline end with it.
class CancellationTokenSource
{
public:
    CancellationTokenSource();

    /// A source that is also cancelled by any of `tokens`.
    static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel();

    /// Cancels after that much game time, in place of any earlier deadline.
    void CancelAfter(Seconds delay);

private:
    static void Cancel(CancellationToken token);

    CancellationToken _token;
    std::vector<Subscription> _links;
    Subscription _deadline;
};
}
