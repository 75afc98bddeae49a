#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/Observable.h"

#include <string>

namespace Vasker::Engine
{
/// What plays a video on a device that has no player of its own.
class IRewardedVideoPresenter
{
public:
    virtual ~IRewardedVideoPresenter() = default;

    /// True when the player has watched to the end. The task may be ended at any wait, so a scope guard takes down
    /// what it shows.
    virtual Task<bool> Play(std::string placement) = 0;
};

/// The rewarded videos of the publisher's SDK.
class IRewardedVideo
{
public:
    virtual ~IRewardedVideo() = default;

    /// False without a presenter, and while a video plays.
    virtual bool IsReady() const = 0;
    virtual Observable<bool> StatusChanged() const = 0;

    /// Runs one of the two actions, once: `onRewarded` when the reward is earned, and otherwise `onClosed`, which
    /// comes at once if no video is ready. Either may be empty. Ending the subscription stops the video and runs
    /// neither, so give it to a scope that outlives the window which asked.
    virtual Subscription Show(std::string placement, std::function<void()> onRewarded,
                              std::function<void()> onClosed) = 0;

    /// There is one presenter at a time. Ending the subscription closes its video.
    virtual Subscription Attach(IRewardedVideoPresenter& presenter) = 0;
};
}
