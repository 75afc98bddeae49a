/*
 * Runs one presentation at a time: it merges the rewards, waits its turn, opens a window, lets a
 * presenter play in it and closes it. The order matters, because several calls to the windows
 * service act on whichever window is topmost. An empty list still opens and closes the window.
 */
#include "windows/rewards/EffectsRewardsService.h"

#include "engine/async/Waits.h"
#include "engine/base/ScopeExit.h"
#include "windows/rewards/RewardExtensions.h"
#include "windows/rewards/UIRewardReceivingPresenter.h"
#include "windows/stack/IWindowsService.h"

namespace Vasker::Windows
{
Task<> EffectsRewardsService::PlayReceive(RewardList rewards, ReceiveOptions options)
{
    rewards = Valuables::MergeRewards(rewards);
    // Held until the coroutine ends, however it ends. The semaphore has one place, so the next
    // presentation waits until then.
    const Subscription turn = co_await _turn.Enter();
    const Ref<UIWindowRewardReceiving> window = co_await Open();

    CancellationTokenSource closing;
    const Subscription watching = _windows.WindowBeginClosing().Subscribe([&](const Ref<BaseWindow>& closed) {
        // Other windows may close during the show; only the closing of this one cancels it.
        if (closed.Get() == window.Get())
            closing.Cancel();
    });
    // The player can't close this window, so it must never be left behind.
    const ScopeExit abandon{[&] {
        // The token is cancelled once the window has begun to close, so this acts only if the task
        // ends before that.
        if (!closing.IsCancellationRequested())
            _windows.ForceCloseAllOpenWindowsImmediately();
    }};

    co_await Present(window, std::move(rewards), options).WithCancellation(closing.Token());
    _windows.CloseTopmostWindow();
    co_await WaitUntil([&window] { return !window; });
    if (options.OnClosed)
        options.OnClosed();
}

Task<Ref<UIWindowRewardReceiving>> EffectsRewardsService::Open()
{
    // Until then the request would be dropped.
    while (_windows.IsWindowOpening())
        co_await NextFrame();
    co_await _windows.OpenInHigherLayerAsync<UIWindowRewardReceiving>();

    const Ref<UIWindowRewardReceiving> window = _windows.TopmostWindow().As<UIWindowRewardReceiving>();
    // Something else may be on top by now, and then there is no window to present in.
    if (!window)
        throw OperationCanceled{};
    co_return window;
}

/// Ends when the window can be closed.
Task<> EffectsRewardsService::Present(Ref<UIWindowRewardReceiving> window, RewardList rewards, ReceiveOptions options)
{
    if (!options.WithBackground)
        _windows.SetAlphaTopmostDarken(0);

    const auto presenter = _presenters.Create(*window, {std::move(rewards)});
    const auto announce = [this](const RewardPtr& reward) { _animationEnded.OnNext(reward); };
    co_await presenter->Play(options.PositionResolver, announce);
    if (options.OnEndAnimation)
        options.OnEndAnimation();

    // CloseTopmostWindow names no window. Returning while another one is on top or still opening
    // could close the wrong one.
    while (_windows.IsWindowOpening() || _windows.TopmostWindow().Get() != window.Get())
        co_await NextFrame();
}
}
