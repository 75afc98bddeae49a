/*
 * Keeps the latest value of each piece in a slot and publishes the mean whenever one reports. A
 * sink holds the shared state and its own slot number, so it needs no pointer to the
 * CompositeProgress.
 */
#include "assets/content/CompositeProgress.h"

#include <algorithm>
#include <numeric>

namespace Vasker::Assets
{
ProgressSink CompositeProgress::CreateProgress(ProgressSink onProgressChange)
{
    const std::size_t slot = _state->Slots.size();
    _state->Slots.push_back(0);
    return [state = _state, slot, onProgressChange = std::move(onProgressChange)](float progress) {
        state->Report(slot, progress);
        if (onProgressChange)
            onProgressChange(progress);
    };
}

void CompositeProgress::Reset()
{
    _state->Slots.clear();
    _state->Changed.OnNext(0);
}

void CompositeProgress::State::Report(std::size_t slot, float progress)
{
    if (Slots.empty())
        return Changed.OnNext(progress);

    // A sink from before a reset may have no slot any more.
    if (slot < Slots.size())
        Slots[slot] = progress;
    // Slots at 1, 0.5 and 0 add up to 1.5 and publish 0.5. The early return above keeps the
    // divisor from being 0.
    const float mean = std::accumulate(Slots.begin(), Slots.end(), 0.0f) / static_cast<float>(Slots.size());
    Changed.OnNext(std::clamp(mean, 0.0f, 1.0f));
}
}
