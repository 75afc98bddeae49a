/*
 * Turns a button's next click into a task, through a listener that lasts only as long as the wait.
 */
#include "tutorials/overlay/ButtonExtensions.h"

#include "engine/async/CompletionSource.h"

namespace Vasker::Tutorials
{
Task<> ButtonExtensions::WaitForClickAsync(Button& button, CancellationToken token)
{
    const CompletionSource<> clicked;
    const Subscription listener = button.Clicked().Subscribe([clicked] { clicked.TrySetResult(); });
    co_await clicked.Wait(std::move(token));
}
}
