/*
 * Implements cancelling as a flag and a list of callbacks that a source shares with its tokens.
 * Links and deadlines capture the token and not the source, so they still work after the source
 * has been moved.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/Timers.h"
#include "engine/base/Log.h"
#include "engine/reactive/Subject.h"

#include <utility>

namespace Vasker::Engine
{
struct CancellationToken::State
{
    bool IsCanceled = false;
    Subject<> Canceled;
};

bool CancellationToken::IsCancellationRequested() const
{
    return _state && _state->IsCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceled{};
}

Subscription CancellationToken::Register(std::function<void()> callback) const
{
    if (IsCancellationRequested())
        LogFailureOf(callback);
    else if (_state)
        return _state->Canceled.AsObservable().Subscribe([callback = std::move(callback)] { LogFailureOf(callback); });
    // Nothing is left to undo: the token is empty, or the callback has already run.
    return {};
}

CancellationTokenSource::CancellationTokenSource()
{
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens)
{
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens)
        source._links.push_back(token.Register([own = source._token] { Cancel(own); }));
    return source;
}

void CancellationTokenSource::Cancel()
{
    Cancel(_token);
}

void CancellationTokenSource::CancelAfter(Seconds delay)
{
    _deadline = After(delay, [own = _token] { Cancel(own); });
}

void CancellationTokenSource::Cancel(CancellationToken token)
{
    // The flag is set before the callbacks run, so one that cancels again returns here, and one
    // that registers another has it run at once.
    if (!token._state || std::exchange(token._state->IsCanceled, true))
        return;
    // `token` is a copy, which keeps the state alive even if a callback destroys the source.
    token._state->Canceled.OnNext();
    token._state->Canceled.Dispose();
}
}
