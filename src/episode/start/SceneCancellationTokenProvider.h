/*
 * Lets work in the game scene learn that it should stop.
 */
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/di/Lifecycle.h"
#include "episode/Prelude.h"

namespace Vasker::Episode
{
/// Cancelled when the game scene goes.
class ISceneCancellationTokenProvider
{
public:
    virtual ~ISceneCancellationTokenProvider() = default;

    virtual CancellationToken Token() const = 0;
    // Fetches the token anew, so the answer is that of the moment of the call.
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
};

class SceneCancellationTokenProvider final : public ISceneCancellationTokenProvider, public IDisposable
{
public:
    CancellationToken Token() const override;
    void Dispose() override;

private:
    // Shared by all calls of Token, so one Cancel reaches each holder.
    CancellationTokenSource _source;
};
}
