#include "engine/animation/TweenRunner.h"

#include "engine/animation/Timeline.h"
#include "engine/async/FrameLoop.h"

namespace Vasker::Engine
{
TweenRunner::TweenRunner(FrameLoop& frames)
    : _frames{frames}, _frameWork{frames.On(FramePhase::Tweens, [this] { Advance(); })}
{
}

void TweenRunner::Run(const std::shared_ptr<Detail::Timeline>& timeline)
{
    _playing.push_back({timeline, _frames.Time()});
    timeline->Start();
}

void TweenRunner::KillThoseOf(const Object& target)
{
    // By index, because a callback may start others, which are spared.
    for (std::size_t index = 0, count = _playing.size(); index < count; ++index)
    {
        if (Detail::Timeline& timeline = *_playing[index].Timeline; timeline.Animates(target))
            timeline.Kill();
    }
}

void TweenRunner::Advance()
{
    // Those that a callback starts take their first step in the next frame.
    for (std::size_t index = 0, count = _playing.size(); index < count; ++index)
        _playing[index].Timeline->Advance(_frames.Time() - _playing[index].StartTime);
    ForgetEnded();
}

void TweenRunner::ForgetEnded()
{
    // They are freed once the list is whole again: the destructors of their captures may come back to it.
    std::vector<std::shared_ptr<Detail::Timeline>> ended;
    for (const Playing& playing : _playing)
    {
        if (!playing.Timeline->IsRunning())
            ended.push_back(playing.Timeline);
    }
    std::erase_if(_playing, [](const Playing& playing) { return !playing.Timeline->IsRunning(); });
}
}
