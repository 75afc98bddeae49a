#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/reactive/Observable.h"

namespace Vasker::Engine
{
/// Waits for the first value that a subscriber gets, and goes on inside that delivery. For a property that is the
/// current value; its Changes give the next. A stream that stays silent leaves the wait to its token and its scope.
template <class T>
Task<T> FirstValue(Observable<T> stream, CancellationToken token = {})
{
    token.ThrowIfCancellationRequested();
    const CompletionSource<T> first;
    const Subscription listening = stream.Subscribe([first](const T& value) { first.TrySetResult(value); });
    co_return co_await first.Wait(std::move(token));
}
}
