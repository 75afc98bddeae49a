#pragma once

#include "data/rewards/Reward.h"
#include "engine/async/Semaphore.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Subject.h"
#include "windows/Prelude.h"

namespace Vasker::Windows
{
class IDestinationPositionResolver;
class IRewardReceivingPresenterFactory;
class IWindowsService;
class UIWindowRewardReceiving;

struct ReceiveOptions
{
    Action OnClosed;

    /// After the last reward, before the window begins to close.
    Action OnEndAnimation;
    std::shared_ptr<const IDestinationPositionResolver> PositionResolver;

    /// Whether the screen behind is darkened.
    bool WithBackground = false;
};

/// Only shows rewards. They have been granted before.
class IEffectsRewardsService
{
public:
    virtual ~IEffectsRewardsService() = default;

    /// Presents them, each kind once, above the open windows, and ends when its own window has closed. It first waits
    /// for earlier presentations and for a window that is opening. If anything else takes the window away, it ends
    /// cancelled. Ending the task closes every window.
    virtual Task<> PlayReceive(RewardList rewards, ReceiveOptions options) = 0;

    /// Each reward whose flight has ended.
    virtual Observable<RewardPtr> OnAnimationEnd() const = 0;
};

class EffectsRewardsService final : public IEffectsRewardsService
{
public:
    EffectsRewardsService(IRewardReceivingPresenterFactory& presenters, IWindowsService& windows)
        : _presenters{presenters}, _windows{windows}
    {
    }

    Task<> PlayReceive(RewardList rewards, ReceiveOptions options) override;
    Observable<RewardPtr> OnAnimationEnd() const override { return _animationEnded.AsObservable(); }

private:
    Task<Ref<UIWindowRewardReceiving>> Open();
    Task<> Present(Ref<UIWindowRewardReceiving> window, RewardList rewards, ReceiveOptions options);

    IRewardReceivingPresenterFactory& _presenters;
    IWindowsService& _windows;
    Semaphore _turn{1};
    Subject<RewardPtr> _animationEnded;
};
}
