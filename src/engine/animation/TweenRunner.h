/*
 * Keeps the started timelines and, once a frame, advances them to their age and then drops those
 * that have ended.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Seconds.h"
#include "engine/base/Subscription.h"

namespace Vasker::Engine
{
class FrameLoop;
class Object;

namespace Detail
{
class Timeline;
}

/// Advances the tweens that are playing, in the order they were started.
class TweenRunner
{
public:
    explicit TweenRunner(FrameLoop& frames);

    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    void Run(const std::shared_ptr<Detail::Timeline>& timeline);
    void KillThoseOf(const Object& target);

private:
    struct Playing
    {
        std::shared_ptr<Detail::Timeline> Timeline;
        // Game time when it was run. Age is measured from here, not summed from frame steps.
        Seconds StartTime;
    };

    void Advance();
    void ForgetEnded();

    FrameLoop& _frames;
    Ease _defaultEase = Ease::Linear;
    std::vector<Playing> _playing;
    // Declared last, so it is destroyed first, while the list that Advance uses still exists.
    Subscription _frameWork;
};
}
