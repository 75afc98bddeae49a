/*
 * Measures game time from a mark that Initialize and Reset set, as a property that TimeProvider
 * adds to the last synced time.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/async/FrameLoop.h"
#include "engine/di/Lifecycle.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Vasker::Core
{
class IApplicationTimeCounter
{
public:
    virtual ~IApplicationTimeCounter() = default;

    /// Game time since the start or the last Reset.
    virtual ReadOnlyReactiveProperty<float> ElapsedSeconds() const = 0;
    virtual void Reset() = 0;
};

class ApplicationTimeCounter final : public IApplicationTimeCounter, public IContainerInitializable, public IDisposable
{
public:
    explicit ApplicationTimeCounter(FrameLoop& frames) : _frames{frames} {}

    ReadOnlyReactiveProperty<float> ElapsedSeconds() const override { return _elapsedSeconds; }
    void Reset() override;
    void Initialize() override;
    void Dispose() override;

private:
    void Update();

    FrameLoop& _frames;
    // A reading of the frame loop's time, not of the calendar. With the mark at 40 s and the loop
    // at 42.5 s, ElapsedSeconds gives 2.5.
    Seconds _startTime{};
    ReactiveProperty<float> _elapsedSeconds;
    // Kept so that Dispose can stop the updates before it disposes of the property they write to.
    Subscription _updateDisposable;
};
}
