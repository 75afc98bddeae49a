/*
 * Publishes the game time since a start mark, in each frame's update phase and at every Reset.
 */
#include "core/time/ApplicationTimeCounter.h"

namespace Vasker::Core
{
void ApplicationTimeCounter::Reset()
{
    _startTime = _frames.Time();
    // Publishes the restarted count now; until the next frame, readers would otherwise see the old
    // one.
    Update();
}

void ApplicationTimeCounter::Initialize()
{
    Reset();
    _updateDisposable = _frames.On(FramePhase::Update, [this] { Update(); });
}

void ApplicationTimeCounter::Dispose()
{
    _updateDisposable.Dispose();
    _elapsedSeconds.Dispose();
}

void ApplicationTimeCounter::Update()
{
    _elapsedSeconds.Set(static_cast<float>((_frames.Time() - _startTime).count()));
}
}
