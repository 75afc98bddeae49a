#pragma once

#include "engine/async/Waiter.h"
#include "engine/base/Seconds.h"
#include "engine/reactive/Subject.h"

#include <array>
#include <cstdint>

namespace Vasker::Engine
{
/// The steps of a frame, in the order they run.
enum class FramePhase
{
    Input,
    PointerEvents,
    Start,
    /// The containers' tickables.
    Tick,
    /// Components.
    Update,
    /// Delays, timers and the other waits of tasks.
    Waits,
    Tweens,
    Animators,
    LateTick,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    /// Nothing of the frame is on the stack any more: scenes are swapped here.
    BetweenFrames
};

enum class TimeKind
{
    /// Scaled, and never more than MaxFrameTime per frame.
    Game,
    Real
};

/// The frame's clocks and its order of work.
class FrameLoop
{
public:
    static constexpr Seconds MaxFrameTime{1.0 / 3};

    /// Becomes the current loop; there is one at a time.
    FrameLoop();
    ~FrameLoop();

    static FrameLoop& Current();

    /// Runs one frame, `elapsed` of real time after the last.
    void RunFrame(Seconds elapsed);

    /// Runs `work` in that phase of every frame, after those who asked earlier. A failure of it is logged.
    Subscription On(FramePhase phase, std::function<void()> work);

    /// BetweenFrames also while no frame runs.
    FramePhase Phase() const { return _phase; }

    /// The number of the frame that runs or ran last, from 1.
    std::int64_t FrameCount() const { return _frameCount; }

    /// The time at the start of this frame.
    Seconds Time(TimeKind kind = TimeKind::Game) const { return kind == TimeKind::Game ? _gameTime : _realTime; }

    /// This frame's length in seconds. Before scaling it is above 0 and at most MaxFrameTime.
    float DeltaTime(TimeKind kind = TimeKind::Game) const;

    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

private:
    friend class FrameWait;

    struct Stage
    {
        Subject<> Work;
        Detail::Link Waiters;
    };

    Stage& StageOf(FramePhase phase) { return _stages[static_cast<std::size_t>(phase)]; }

    std::array<Stage, static_cast<std::size_t>(FramePhase::BetweenFrames) + 1> _stages;
    FramePhase _phase = FramePhase::BetweenFrames;
    std::int64_t _frameCount = 0;
    Seconds _gameTime{};
    Seconds _realTime{};
    Seconds _frameTime{1.0 / 60};
    float _timeScale = 1;
};
}
