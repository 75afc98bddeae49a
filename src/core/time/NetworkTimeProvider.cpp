/*
 * Starts the fetching of the back end's time and ties its repetition to the focus.
 */
#include "core/time/NetworkTimeProvider.h"

namespace Vasker::Core
{
void NetworkTimeProvider::Initialize()
{
    // Subscribed before the first fetch starts, so a focus change during that fetch is heard too.
    _focus.ApplicationFocusChanged().Subscribe([this](bool hasFocus) { ResetOrFetch(hasFocus); }).AddTo(Scope());
    ForceSync().AddTo(Scope());
}

std::unique_ptr<DemonService> NetworkTimeProvider::CreateRetryLoop(Seconds startDelay, Seconds step,
                                                                   Seconds maxDelay) const
{
    return std::make_unique<DaemonService>(startDelay, step, maxDelay);
}
}
