#pragma once

#include "assets/catalogue/ProgressSink.h"
#include "engine/reactive/Subject.h"

namespace Vasker::Assets
{
/// The mean progress of several pieces of work.
class CompositeProgress
{
public:
    Observable<float> OnProgressChanged() const { return _state->Changed.AsObservable(); }

    /// A sink for one more piece, which starts at 0. `onProgressChange` gets that piece's own values.
    ProgressSink CreateProgress(ProgressSink onProgressChange = {});

    /// Forgets the pieces and publishes 0.
    void Reset();

private:
    /// Shared with the sinks, which may outlive this object.
    struct State
    {
        void Report(std::size_t slot, float progress);

        std::vector<float> Slots;
        Subject<float> Changed;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};
}
