#include "engine/device/Http.h"

#include "engine/async/CompletionSource.h"

namespace Vasker::Engine
{
Task<HttpResponse> IHttp::GetAsync(HttpRequest request, CancellationToken token)
{
    token.ThrowIfCancellationRequested();

    // The body may be large, and a completion source would copy it.
    HttpResponse response;
    const CompletionSource<> done;
    const Subscription running = Get(std::move(request), [&response, done](HttpResponse answer) {
        response = std::move(answer);
        done.TrySetResult();
    });
    co_await done.Wait(std::move(token));
    co_return std::move(response);
}
}
