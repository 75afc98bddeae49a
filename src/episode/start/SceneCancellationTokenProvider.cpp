/*
 * Hands out the tokens of one source, which Dispose cancels for all.
 */
#include "episode/start/SceneCancellationTokenProvider.h"

namespace Vasker::Episode
{
CancellationToken SceneCancellationTokenProvider::Token() const
{
    return _source.Token();
}

void SceneCancellationTokenProvider::Dispose()
{
    _source.Cancel();
}
}
